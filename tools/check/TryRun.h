// What the menu and a pick of each entry do with a given selection, by the plug-in's own
// verdict, without opening or copying anything.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/check/CheckReport.h"

namespace qs::check {

// The plug-in's module state must hold the loaded configuration, and entries its report (for
// where each pattern was written); selection in the configuration's code page (none: nothing
// selected).
std::vector<TryItem> TryEntries(const std::optional<std::string>& selection, const std::vector<EntryReport>& entries);

}  // namespace qs::check
