// The sub-menu items: caption, and enabled only for a selection the entry accepts.
#include "search/MenuItems.h"

#include "hostapi/DUnitExternal.h"
#include "search/EntryLookup.h"
#include "search/ItemVerdict.h"
#include "search/SelectionReader.h"

namespace qs {

std::optional<MenuItem> DescribeMenuItem(std::int32_t index) {
    PluginState& state = State();
    const std::int32_t length = LgTexteSelectionne();
    // The selection is read only where its pattern decides; a negative number or one past the
    // end names no item, but the host sees the same calls as for any other number. The block
    // the item before read into, if any, is read into again and passes into the verdict with
    // the text, or is released with this call.
    std::string block = std::move(state.MenuSelectionBlock);
    std::string text;
    if (state.PluginOptions.CtrlMenu && length > 0) text = ReadSelection(length, std::move(block));
    const TSearchEntry* entry = EntryAt(state, index);
    if (entry == nullptr) return std::nullopt;
    // The entry's pattern and TRIM are read in its record: the working copy is a search run's.
    ItemVerdict verdict = JudgeItem(*entry, state.PluginOptions, length, std::move(text));
    // The last item releases the block; the ones before keep it for the next.
    if (index + 1 < state.EntryCount) state.MenuSelectionBlock = std::move(verdict.steps.query);
    return MenuItem{verdict.enabled, entry->Title.View()};
}

}  // namespace qs
