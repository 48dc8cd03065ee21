// The display name the host shows for the plug-in.
#pragma once
#include <string_view>

namespace qs {
// Determines the name afresh (the built-in one, or the localized one of "Quickseek.ini"),
// cut to the longest value the configuration can give, for which the host's buffer is made.
// Empty: the plug-in has no name. Held by the module state until the next call.
std::string_view DeterminePluginName();
}
