// Windows: stand-ins put into the plug-in library's import table. In DesktopMode::PassOn they
// call the real functions and record what those answered.
#include "tools/host/DesktopRecorder.h"

#include <windows.h>

#include "tools/host/PluginLibrary.h"
#include "tools/host/win32/ImportPatch.h"

namespace host {

namespace {

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
using OpenClipboardFunction = BOOL(WINAPI*)(HWND);
using EmptyClipboardFunction = BOOL(WINAPI*)();
using CloseClipboardFunction = BOOL(WINAPI*)();
using SetClipboardDataFunction = HANDLE(WINAPI*)(UINT, HANDLE);

const char* const WindowsShell = "the Windows shell";
const char* const WindowsClipboard = "the Windows clipboard";

struct Recording {
    DesktopMode mode = DesktopMode::Record;
    std::vector<ShellCall> shellCalls;
    std::vector<ClipboardCopy> clipboardCopies;
    // Set by RefuseClipboard and read only when the copy is not passed on.
    bool refuseClipboard = false;
    bool clipboardOpen = false;
    // The functions the library imported before the stand-ins took their place.
    ShellExecuteFunction shellExecute = nullptr;
    OpenClipboardFunction openClipboard = nullptr;
    EmptyClipboardFunction emptyClipboard = nullptr;
    CloseClipboardFunction closeClipboard = nullptr;
    SetClipboardDataFunction setClipboardData = nullptr;
};
// Points at the one live recorder: a second recorder takes it over, and the destructor nulls it.
Recording* g_recording = nullptr;

Delivery Delivered(const char* via, bool succeeded, const std::string& detail) {
    Delivery delivery;
    delivery.via = via;
    delivery.known = true;
    delivery.succeeded = succeeded;
    delivery.detail = detail;
    return delivery;
}

HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                    INT show) {
    if (!g_recording) return reinterpret_cast<HINSTANCE>(42);
    // A null owner and a null verb are recorded as flags, null parameters and directory as the
    // text "(null)", and a null file as empty text.
    ShellCall call{owner == nullptr, verb == nullptr, file ? file : "", parameters ? parameters : "(null)",
                   directory ? directory : "(null)", show, std::nullopt};
    // In Record mode, or when the library had no ShellExecuteA to patch, no real call is made and
    // the delivery stays empty.
    HINSTANCE result = reinterpret_cast<HINSTANCE>(42);
    if (g_recording->mode == DesktopMode::PassOn && g_recording->shellExecute) {
        result = g_recording->shellExecute(owner, verb, file, parameters, directory, show);
        // A value above 32 means success; smaller ones are error codes.
        const INT_PTR code = reinterpret_cast<INT_PTR>(result);
        // For example, a real answer of 2 gives succeeded false and the detail "error 2".
        call.delivery = Delivered(WindowsShell, code > 32, code > 32 ? "success" : "error " + std::to_string(code));
    }
    g_recording->shellCalls.push_back(call);
    return result;
}

BOOL WINAPI RecordOpenClipboard(HWND owner) {
    if (!g_recording) return TRUE;
    if (g_recording->mode == DesktopMode::PassOn && g_recording->openClipboard) {
        if (!g_recording->openClipboard(owner)) {
            // The copy ends here: its text never reaches a recorder, only the failure does.
            const std::string error = "error " + std::to_string(GetLastError()) + " (OpenClipboard)";
            g_recording->clipboardCopies.push_back({std::string(), Delivered(WindowsClipboard, false, error)});
            return FALSE;
        }
    }
    // Reached in Record mode too, and in PassOn only once the real open has succeeded.
    g_recording->clipboardOpen = true;
    return TRUE;
}
// Records nothing; emptying the clipboard is only passed on in PassOn.
BOOL WINAPI RecordEmptyClipboard() {
    if (g_recording && g_recording->mode == DesktopMode::PassOn && g_recording->emptyClipboard)
        return g_recording->emptyClipboard();
    return TRUE;
}
BOOL WINAPI RecordCloseClipboard() {
    if (!g_recording) return TRUE;
    // Cleared before the real close, so the window in which SetClipboardData records ends even
    // when the close fails.
    g_recording->clipboardOpen = false;
    if (g_recording->mode == DesktopMode::PassOn && g_recording->closeClipboard) return g_recording->closeClipboard();
    return TRUE;
}
HANDLE WINAPI RecordSetClipboardData(UINT format, HANDLE data) {
    if (!g_recording || format != CF_TEXT || !g_recording->clipboardOpen) return nullptr;
    ClipboardCopy copy;
    // The text is read before the real call, since after it the block may belong to the clipboard;
    // a block that fails to lock is recorded with empty text.
    if (const char* text = static_cast<const char*>(GlobalLock(data))) {
        copy.text = text;
        GlobalUnlock(data);
    }
    if (g_recording->mode == DesktopMode::PassOn && g_recording->setClipboardData) {
        // An accepted block belongs to the clipboard from here on.
        HANDLE result = g_recording->setClipboardData(format, data);
        copy.delivery = result ? Delivered(WindowsClipboard, true, "success")
                               : Delivered(WindowsClipboard, false,
                                           "error " + std::to_string(GetLastError()) + " (SetClipboardData)");
        g_recording->clipboardCopies.push_back(std::move(copy));
        return result;
    }
    // A refused copy is not recorded, and the caller keeps its block.
    if (g_recording->refuseClipboard) return nullptr;
    g_recording->clipboardCopies.push_back(std::move(copy));
    // The clipboard owns an accepted block; this one owns nothing, so it lets it go.
    GlobalFree(data);
    return data;
}

template <typename Function>
void Patch(HMODULE module, const char* dll, const char* function, Function replacement, Function& previous) {
    previous = reinterpret_cast<Function>(PatchImport(module, dll, function, reinterpret_cast<void*>(replacement)));
}

}  // namespace

struct DesktopRecorder::Impl {
    Recording recording;
};

DesktopRecorder::DesktopRecorder(PluginLibrary& library, DesktopMode mode) : impl_(new Impl) {
    Recording& recording = impl_->recording;
    recording.mode = mode;
    g_recording = &recording;
    HMODULE module = static_cast<HMODULE>(library.Handle());
    Patch(module, "SHELL32.dll", "ShellExecuteA", &RecordShellExecute, recording.shellExecute);
    Patch(module, "USER32.dll", "OpenClipboard", &RecordOpenClipboard, recording.openClipboard);
    Patch(module, "USER32.dll", "EmptyClipboard", &RecordEmptyClipboard, recording.emptyClipboard);
    Patch(module, "USER32.dll", "SetClipboardData", &RecordSetClipboardData, recording.setClipboardData);
    Patch(module, "USER32.dll", "CloseClipboard", &RecordCloseClipboard, recording.closeClipboard);
}

DesktopRecorder::~DesktopRecorder() { g_recording = nullptr; }

// Calls are recorded as they happen, so the list is returned as it stands, whatever count or
// settle is asked for.
std::vector<ShellCall> DesktopRecorder::ShellCalls(std::size_t, Settle) { return impl_->recording.shellCalls; }
void DesktopRecorder::AwaitShellOutcomes(std::size_t, std::chrono::milliseconds) {}
std::vector<ClipboardCopy> DesktopRecorder::ClipboardCopies(std::size_t, Settle) {
    return impl_->recording.clipboardCopies;
}
std::vector<std::string> DesktopRecorder::ClipboardTexts(std::size_t) {
    std::vector<std::string> texts;
    // Includes the empty texts of copies whose OpenClipboard failed.
    for (const ClipboardCopy& copy : impl_->recording.clipboardCopies) texts.push_back(copy.text);
    return texts;
}
void DesktopRecorder::RefuseClipboard(bool refuse) { impl_->recording.refuseClipboard = refuse; }
// The same names the deliveries give as their via.
std::string DesktopRecorder::Browser() const { return WindowsShell; }
std::string DesktopRecorder::ClipboardTool() const { return WindowsClipboard; }
std::string DesktopRecorder::AsDesktopText(const std::string& ansi) { return ansi; }

}  // namespace host
