// The display name: built in, or replaced per interface language by the main configuration file.
#include "identity/PluginName.h"

#include "config/IniFile.h"
#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "identity/BuiltInName.h"
#include "state/PluginBase.h"

namespace qs {

std::string BuiltInPluginName() { return UnscrambleName(BuiltInName); }

PluginNameReading ReadPluginNameIn(const std::string& mainFile, const std::string& languageCode) {
    // Only the language's own key: unlike the search entries, no French fallback.
    PluginNameReading reading{std::string(), LanguageKey(languageCode, DisplayNameField)};
    reading.name = IniFile(mainFile).ReadText(DescriptionSection, reading.key, BuiltInPluginName());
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
