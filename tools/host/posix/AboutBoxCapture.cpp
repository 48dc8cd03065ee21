// Outside Windows the plug-in's box, with no display to show a dialog on, writes its caption,
// a line feed, its text and a line feed to standard error.
#include "tools/host/AboutBoxCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace host {

struct AboutBoxCapture::Impl {
    std::optional<std::string> display;
    std::FILE* file = nullptr;
    int savedError = -1;
    bool finished = false;
};

AboutBoxCapture::AboutBoxCapture(PluginLibrary&) : impl_(new Impl) {
    if (const char* display = std::getenv("DISPLAY")) impl_->display = display;
    unsetenv("DISPLAY");
    std::fflush(stderr);
    impl_->file = std::tmpfile();
    impl_->savedError = dup(STDERR_FILENO);
    if (impl_->file != nullptr && impl_->savedError >= 0) dup2(fileno(impl_->file), STDERR_FILENO);
}

AboutBoxCapture::~AboutBoxCapture() {
    Finish();
    if (impl_->file != nullptr) std::fclose(impl_->file);
}

std::vector<MessageBoxText> AboutBoxCapture::Finish() {
    std::vector<MessageBoxText> boxes;
    if (impl_->finished) return boxes;
    impl_->finished = true;
    std::fflush(stderr);
    if (impl_->savedError >= 0) {
        dup2(impl_->savedError, STDERR_FILENO);
        close(impl_->savedError);
    }
    if (impl_->display) setenv("DISPLAY", impl_->display->c_str(), 1);
    if (impl_->file == nullptr) return boxes;
    std::string written;
    std::rewind(impl_->file);
    char block[4096];
    for (std::size_t count; (count = std::fread(block, 1, sizeof block, impl_->file)) > 0;) written.append(block, count);
    // The caption is one line; the text runs to the line feed that ends what was written.
    const std::size_t captionEnd = written.find('\n');
    if (captionEnd == std::string::npos) return boxes;
    std::string text = written.substr(captionEnd + 1);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    boxes.push_back({written.substr(0, captionEnd), text});
    return boxes;
}

}  // namespace host
