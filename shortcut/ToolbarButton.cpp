// The toolbar button: the "Button<place>" section of the configuration file named last.
#include "shortcut/ToolbarButton.h"

#include <string>

#include "config/IniFile.h"
#include "state/PluginBase.h"

namespace qs {

namespace {
constexpr std::int32_t DefaultPosition = 100;
constexpr std::int32_t DefaultIconNumber = -1;
constexpr std::int32_t PlaceWithButtonByDefault = 2;
}  // namespace

ToolbarButton DescribeToolbarButton(std::int32_t place) {
    // Read afresh at every call: which file IniPath names depends on whether Init or NomPlugin
    // ran last, and the file may have changed since.
    const IniFile file(State().IniPath);
    // An empty path names no file; the profile function would look for one in the system's
    // own folder.
    const bool hasFile = !file.Path().empty();
    const std::string section = "Button" + std::to_string(place);
    const auto readBool = [&](const char* key, bool byDefault) {
        return hasFile ? file.ReadBool(section, key, byDefault) : byDefault;
    };
    const auto readInt = [&](const char* key, std::int32_t byDefault) {
        return hasFile ? file.ReadInt(section, key, byDefault) : byDefault;
    };

    ToolbarButton button;
    if (!readBool("iLieu", place == PlaceWithButtonByDefault)) return button;
    button.wanted = true;
    button.position = readInt("iPosition", DefaultPosition);
    button.iconNumber = readInt("iNumIcone", DefaultIconNumber);
    button.entryCount = State().EntryCount;
    return button;
}

}  // namespace qs
