// The clipboard through the desktop's command-line tools: wl-copy, xclip or xsel, whichever
// exists. They take UTF-8; the plug-in's text is in the ANSI code page.
#include "platform/Clipboard.h"

#include "platform/CodePage.h"
#include "platform/posix/ChildProcess.h"
#include "platform/posix/DesktopPrograms.h"

namespace qs {

bool CopyToClipboard(const std::string& text) {
    std::string path;
    const ClipboardTool* tool = InstalledClipboardTool(&path);
    return tool != nullptr && RunWithInput(path, tool->arguments, AnsiToUtf8(text));
}

}  // namespace qs
