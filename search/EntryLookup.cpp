// Finding a sub-menu item's search entry.
#include "search/EntryLookup.h"

namespace qs {

std::size_t CountEntries(const PluginState& state) { return state.SearchEntries ? state.SearchEntries->size() : 0; }

const TSearchEntry* EntryAt(const PluginState& state, std::int32_t index) {
    // The negative test comes before the cast, so -1 is refused rather than becoming a huge
    // unsigned index; with no list every index is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= CountEntries(state)) return nullptr;
    return &(*state.SearchEntries)[static_cast<std::size_t>(index)];
}

}  // namespace qs
