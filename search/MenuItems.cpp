// The sub-menu items: caption, and enabled only for a selection the entry accepts.
#include "search/MenuItems.h"

#include "hostapi/DUnitExternal.h"
#include "search/EntryLookup.h"
#include "search/ItemVerdict.h"
#include "search/SelectionReader.h"

namespace qs {

std::optional<MenuItem> DescribeMenuItem(std::int32_t index) {
    const PluginState& state = State();
    const std::int32_t length = LgTexteSelectionne();
    // The selection is read only where its pattern decides; a negative number or one past the
    // end names no item, but the host sees the same calls as for any other number.
    std::string text;
    if (state.PluginOptions.CtrlMenu && length > 0) text = ReadSelection(length);
    const TSearchEntry* entry = EntryAt(state, index);
    if (entry == nullptr) return std::nullopt;
    // The entry's pattern and TRIM are read in its record: the working copy is a search run's.
    return MenuItem{JudgeItem(*entry, state.PluginOptions, length, std::move(text)).enabled, entry->Title.View()};
}

}  // namespace qs
