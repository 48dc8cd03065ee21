// The display name: built in, or replaced per interface language by "Quickseek.ini".
#include "identity/PluginName.h"

#include "config/IniFile.h"
#include "config/PluginLocation.h"
#include "identity/BuiltInName.h"
#include "platform/Profile.h"
#include "state/PluginBase.h"

namespace qs {

namespace {
// The longest value the configuration can give; the host's buffer is made for it.
constexpr std::size_t MaxNameLength = 2047;
}  // namespace

std::string_view DeterminePluginName() {
    PluginState& state = State();
    // Every call starts again, so an edit of the file shows at the next call.
    state.PluginName = UnscrambleName(BuiltInName);
    state.IniPath = ConfigFilePath("Quickseek.ini");
    if (FileExists(state.IniPath)) {
        // Only the language's own key: unlike the search entries, no French fallback.
        const IniFile file(state.IniPath);
        state.PluginName = file.ReadText("DESCRIPTION", LanguageCode() + "_NAME", state.PluginName);
    }
    return std::string_view(state.PluginName).substr(0, MaxNameLength);
}

}  // namespace qs
