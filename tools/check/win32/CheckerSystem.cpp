// The library's version from its version record (GetFileVersionInfoW), Wine from the export
// only its ntdll has, and the console from the processes attached to it and the parent.
#include "tools/check/CheckerSystem.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <vector>

#include "config/PluginLocation.h"
#include "platform/ModulePath.h"
#include "platform/Profile.h"
#include "platform/win32/WidePath.h"
#include "tools/cli/LibraryFileNames.h"
#include "tools/cli/TerminalText.h"

namespace qs::check {

namespace {

// "1.0.0.0" from the file's fixed version record; empty when it has none.
std::string FileVersion(const std::string& path) {
    const std::u16string wide = WidePath(path);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(SystemUnits(wide), &ignored);
    if (size == 0) return std::string();
    std::vector<char> record(size);
    if (!GetFileVersionInfoW(SystemUnits(wide), 0, size, record.data())) return std::string();
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), L"\\", &value, &length) || value == nullptr || length < sizeof(VS_FIXEDFILEINFO))
        return std::string();
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    if (fixed->dwSignature != 0xFEEF04BD) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", static_cast<unsigned>(HIWORD(fixed->dwFileVersionMS)),
                  static_cast<unsigned>(LOWORD(fixed->dwFileVersionMS)),
                  static_cast<unsigned>(HIWORD(fixed->dwFileVersionLS)),
                  static_cast<unsigned>(LOWORD(fixed->dwFileVersionLS)));
    return text;
}

// The process that started this one, from the system's list of processes; 0 when none did.
DWORD ParentProcessId() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD parent = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId()) {
            parent = entry.th32ParentProcessID;
            break;
        }
    }
    CloseHandle(snapshot);
    return parent;
}

bool IsConsole(DWORD which) {
    DWORD mode = 0;
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

}  // namespace

LibraryFile FindLibrary(const std::string& folder) {
    LibraryFile library;
    library.name = cli::WindowsLibraryFileName;
    library.path = JoinPath(folder, library.name, PathSeparator());
    library.exists = FileExists(library.path);
    if (library.exists) library.version = FileVersion(library.path);
    return library;
}

std::string WineVersion() {
    using WineGetVersion = const char*(CDECL*)();
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr) return std::string();
    const auto function =
        reinterpret_cast<WineGetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")));
    const char* version = function ? function() : nullptr;
    return version ? version : std::string();
}

bool OwnsItsConsole() {
    if (!IsConsole(STD_OUTPUT_HANDLE) || !IsConsole(STD_INPUT_HANDLE)) return false;
    DWORD processes[2] = {};
    if (GetConsoleProcessList(processes, 2) != 1) return false;
    // A program that Wine starts from a Unix shell has no Windows process for a parent, and
    // its console is the shell's terminal, which stays open.
    return ParentProcessId() != 0;
}

void WaitForKey() {
    cli::WriteUtf8(stdout, "\nPress any key to close this window.\n");
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(input);
    INPUT_RECORD record;
    DWORD read = 0;
    while (ReadConsoleInputW(input, &record, 1, &read) && read == 1)
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
}

}  // namespace qs::check
