// The clipboard tools and the address opener, found through PATH.
#include "platform/posix/DesktopPrograms.h"

#include <cstdlib>

#include "platform/posix/ChildProcess.h"

namespace qs {

// Lists the clipboard tools in the order they are tried and locates programs through FindProgram.
// InstalledClipboardTool returns the first listed tool that FindProgram finds, and AddressOpener
// looks up $BROWSER, or xdg-open when $BROWSER is unset or empty.
const std::vector<ClipboardTool>& ClipboardTools() {
    static const std::vector<ClipboardTool> tools = {
        {"wl-copy", {}}, {"xclip", {"-selection", "clipboard"}}, {"xsel", {"--clipboard", "--input"}}};
    return tools;
}

const ClipboardTool* InstalledClipboardTool(std::string* path) {
    for (const ClipboardTool& tool : ClipboardTools()) {
        // An empty result means the tool is not installed, and the next tool in the list is tried.
        std::string found = FindProgram(tool.name);
        if (found.empty()) continue;
        *path = std::move(found);
        return &tool;
    }
    return nullptr;
}

std::string AddressOpener() {
    const char* browser = std::getenv("BROWSER");
    return FindProgram(browser && *browser ? browser : "xdg-open");
}

}  // namespace qs
