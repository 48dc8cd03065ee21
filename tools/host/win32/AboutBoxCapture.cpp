// Windows: the library's import of MessageBoxA points at a recorder while the capture lasts.
#include "tools/host/AboutBoxCapture.h"

#include "tools/host/PluginLibrary.h"
#include "tools/host/win32/ImportPatch.h"

namespace host {

namespace {

std::vector<MessageBoxText>* g_boxes = nullptr;

int WINAPI RecordMessageBox(HWND, LPCSTR text, LPCSTR caption, UINT) {
    if (g_boxes) g_boxes->push_back({caption ? caption : "", text ? text : ""});
    // The library goes on as if the user had clicked OK.
    return IDOK;
}

}  // namespace

struct AboutBoxCapture::Impl {
    HMODULE module = nullptr;
    // Null when the library imports no MessageBoxA; Finish then has no address to put back.
    void* original = nullptr;
    std::vector<MessageBoxText> boxes;
    bool finished = false;
};

AboutBoxCapture::AboutBoxCapture(PluginLibrary& library) : impl_(new Impl) {
    impl_->module = static_cast<HMODULE>(library.Handle());
    g_boxes = &impl_->boxes;
    impl_->original =
        PatchImport(impl_->module, "USER32.dll", "MessageBoxA", reinterpret_cast<void*>(&RecordMessageBox));
}

AboutBoxCapture::~AboutBoxCapture() { Finish(); }

std::vector<MessageBoxText> AboutBoxCapture::Finish() {
    // A second call, such as the destructor's after an explicit one, gives an empty list and
    // patches nothing.
    if (impl_->finished) return {};
    impl_->finished = true;
    if (impl_->original) PatchImport(impl_->module, "USER32.dll", "MessageBoxA", impl_->original);
    g_boxes = nullptr;
    return std::move(impl_->boxes);
}

}  // namespace host
