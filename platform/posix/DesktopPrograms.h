// The desktop programs the POSIX stand-ins hand an address or a text to, in the order they are
// looked for. The stand-ins run them; the test host puts recorders in their place.
#pragma once
#include <string>
#include <vector>

namespace qs {

struct ClipboardTool {
    const char* name;
    std::vector<std::string> arguments;  // that make it take standard input as the clipboard's text
};

// wl-copy, xclip, xsel.
const std::vector<ClipboardTool>& ClipboardTools();

// The first clipboard tool installed, with its path in *path; null when none is.
const ClipboardTool* InstalledClipboardTool(std::string* path);

// The program that opens an address: $BROWSER when set, else xdg-open, found through PATH;
// empty when there is none.
std::string AddressOpener();

}  // namespace qs
