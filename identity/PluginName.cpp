// The display name: built in, or replaced per interface language by the main configuration file.
#include "identity/PluginName.h"

#include "config/IniFile.h"
#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "identity/BuiltInName.h"
#include "platform/Profile.h"
#include "state/PluginBase.h"

namespace qs {

PluginNameReading ReadPluginName(const std::string& mainFile, const std::function<std::string()>& languageCode) {
    PluginNameReading reading{UnscrambleName(BuiltInName), std::string()};
    if (!FileExists(mainFile)) return reading;
    // Only the language's own key: unlike the search entries, no French fallback.
    reading.key = LanguageKey(languageCode(), DisplayNameField);
    reading.name = IniFile(mainFile).ReadText(DescriptionSection, reading.key, reading.name);
    return reading;
}

std::string_view DeterminePluginName() {
    PluginState& state = State();
    // Every call starts again, so an edit of the file shows at the next call. The path is in
    // force before the host is asked for its language; a call the host makes meanwhile may
    // change it, not the file this call reads.
    const std::string mainFile = ConfigFilePath(MainConfigFile);
    state.IniPath = mainFile;
    state.PluginName = ReadPluginName(mainFile, LanguageCode).name;
    return std::string_view(state.PluginName).substr(0, MaxValueLength);
}

}  // namespace qs
