// The library's version from its version record (GetFileVersionInfoW), Wine from the export
// only its ntdll has.
#include "tools/check/CheckerSystem.h"

#include <windows.h>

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
    // A size of 0, for a file with no version resource or one that cannot be read, gives no
    // version.
    const DWORD size = GetFileVersionInfoSizeW(SystemUnits(wide), &ignored);
    if (size == 0) return std::string();
    std::vector<char> record(size);
    if (!GetFileVersionInfoW(SystemUnits(wide), 0, size, record.data())) return std::string();
    void* value = nullptr;
    UINT length = 0;
    // The "\\" query asks for the root block, the fixed record. A missing block, or one shorter
    // than the record, gives no version rather than a read past its end.
    if (!VerQueryValueW(record.data(), L"\\", &value, &length) || value == nullptr || length < sizeof(VS_FIXEDFILEINFO))
        return std::string();
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // A block whose signature differs is not taken as a fixed version record.
    if (fixed->dwSignature != 0xFEEF04BD) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", static_cast<unsigned>(HIWORD(fixed->dwFileVersionMS)),
                  static_cast<unsigned>(LOWORD(fixed->dwFileVersionMS)),
                  static_cast<unsigned>(HIWORD(fixed->dwFileVersionLS)),
                  static_cast<unsigned>(LOWORD(fixed->dwFileVersionLS)));
    return text;
}

}  // namespace

// Only the Windows file name is looked for, and a version is read only when that file exists.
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
    // GetModuleHandleW finds the ntdll already loaded without adding a reference, so nothing is
    // freed afterwards.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr) return std::string();
    const auto function =
        reinterpret_cast<WineGetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")));
    // A null export, or a null returned version, gives an empty text.
    const char* version = function ? function() : nullptr;
    return version ? version : std::string();
}

}  // namespace qs::check
