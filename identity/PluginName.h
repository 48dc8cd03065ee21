// The display name the host shows for the plug-in.
#pragma once
#include <string>
#include <string_view>

#include "platform/Profile.h"

namespace qs {

struct PluginNameReading {
    std::string name;  // empty: the plug-in has no name
    std::string key;   // the key asked in [DESCRIPTION] ("en_NAME"); empty when the file does not exist
};

// The name the plug-in gives when its configuration names none.
std::string BuiltInPluginName();

// The name in a language with the main configuration file at mainFile, which exists: the value
// of the language's own key of its DESCRIPTION section (no other language's key is tried), or
// the built-in name when the key is absent.
PluginNameReading ReadPluginNameIn(const std::string& mainFile, const std::string& languageCode);

// The name with the main configuration file at mainFile: the name in the language when that
// file exists, else the built-in name. languageCode() is asked only when the file exists, as
// the plug-in asks the host for it only then.
template <typename LanguageCode>
PluginNameReading ReadPluginName(const std::string& mainFile, LanguageCode languageCode) {
    if (!FileExists(mainFile)) return PluginNameReading{BuiltInPluginName(), std::string()};
    return ReadPluginNameIn(mainFile, languageCode());
}

// Determines the name afresh in the plug-in's folder and the host's language, cut to the
// longest value the configuration can give, for which the host's buffer is made. Empty: the
// plug-in has no name. Held by the module state until the next call.
std::string_view DeterminePluginName();

}  // namespace qs
