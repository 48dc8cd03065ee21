// The sub-menu items: caption, and enabled only for a selection the entry accepts.
#include "search/MenuItems.h"

#include "hostapi/DUnitExternal.h"
#include "search/EntryLookup.h"
#include "search/QueryEncoding.h"
#include "search/SelectionFilter.h"
#include "search/SelectionReader.h"

namespace qs {

std::optional<MenuItem> DescribeMenuItem(std::int32_t index) {
    const PluginState& state = State();
    const std::int32_t length = LgTexteSelectionne();
    const TSearchEntry* entry = EntryAt(state, index);
    bool passes = true;
    if (state.PluginOptions.CtrlMenu && length > 0) {
        std::string text = ReadSelection(length);
        // A negative number names no item: the selection is read, and nothing more.
        if (index < 0) return std::nullopt;
        // Past the end the selection is still read and tested: trimmed, with no pattern.
        const bool trim = entry ? entry->Trim : true;
        const std::string pattern = entry ? entry->RegExp.Str() : std::string();
        if (trim) text = TrimSpaces(std::move(text));
        passes = SelectionMatches(pattern, text);
    }
    if (entry == nullptr) return std::nullopt;
    return MenuItem{length > 0 && passes, entry->Title.View()};
}

}  // namespace qs
