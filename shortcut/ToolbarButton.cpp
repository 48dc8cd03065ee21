// The toolbar button: the button section of its place in the configuration file named last.
#include "shortcut/ToolbarButton.h"

#include <string>

#include "config/IniFile.h"
#include "config/Schema.h"
#include "state/PluginBase.h"

namespace qs {

ToolbarButton DescribeToolbarButton(std::int32_t place) {
    // Read afresh at every call: which file IniPath names depends on whether Init or NomPlugin
    // ran last, and the file may have changed since.
    const IniFile file(State().IniPath);
    // An empty path names no file; the profile function would look for one in the system's
    // own folder.
    const bool hasFile = !file.Path().empty();
    const std::string section = ButtonSectionName(place);
    const auto readBool = [&](const ButtonKey& key, bool byDefault) {
        return hasFile ? file.ReadBool(section, key.key, byDefault) : byDefault;
    };
    const auto readInt = [&](const ButtonKey& key) {
        return hasFile ? file.ReadInt(section, key.key, key.byDefault) : key.byDefault;
    };

    ToolbarButton button;
    if (!readBool(ButtonWanted, ButtonWantedByDefault(place))) return button;
    button.wanted = true;
    button.position = readInt(ButtonPosition);
    button.iconNumber = readInt(ButtonIcon);
    button.entryCount = State().EntryCount;
    return button;
}

}  // namespace qs
