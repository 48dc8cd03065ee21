// The display name the host shows for the plug-in.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace qs {

struct PluginNameReading {
    std::string name;  // empty: the plug-in has no name
    std::string key;   // the key asked in [DESCRIPTION] ("en_NAME"); empty when the file does not exist
};

// The name with the main configuration file at mainFile: when that file exists, the value of
// the language's own key of its DESCRIPTION section (no other language's key is tried), else
// the built-in name; the built-in name too when the key is absent. languageCode is asked only
// when the file exists, as the plug-in asks the host for it only then.
PluginNameReading ReadPluginName(const std::string& mainFile, const std::function<std::string()>& languageCode);

// Determines the name afresh in the plug-in's folder and the host's language, cut to the
// longest value the configuration can give, for which the host's buffer is made. Empty: the
// plug-in has no name. Held by the module state until the next call.
std::string_view DeterminePluginName();

}  // namespace qs
