// The plug-in's about box, taken as text instead of shown: the test host prints it, so that it
// needs neither a display nor someone to close the box.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace host {

class PluginLibrary;

struct MessageBoxText {
    std::string caption;  // in the ANSI code page
    std::string text;     // in the ANSI code page, lines broken by CR LF
};

// While it lives, a box the library shows returns at once (as if closed with OK) and its texts
// are kept. Windows: the library's import of MessageBoxA points at a recorder. Elsewhere the
// plug-in's box falls back to standard error without a display: DISPLAY is unset and standard
// error goes to a file.
class AboutBoxCapture {
public:
    explicit AboutBoxCapture(PluginLibrary& library);
    ~AboutBoxCapture();
    AboutBoxCapture(const AboutBoxCapture&) = delete;
    AboutBoxCapture& operator=(const AboutBoxCapture&) = delete;

    // Ends the capture and gives the boxes shown while it lasted.
    std::vector<MessageBoxText> Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
