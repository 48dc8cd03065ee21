// Finding a sub-menu item's search entry.
#pragma once
#include <cstdint>

#include "state/PluginBase.h"

namespace qs {

// The number of entries; 0 while Init has not created the list.
std::size_t CountEntries(const PluginState& state);

// The entry at the index; null for a negative index or one at or beyond the end.
const TSearchEntry* EntryAt(const PluginState& state, std::int32_t index);

}  // namespace qs
