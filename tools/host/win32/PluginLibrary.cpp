// Loading the plug-in with the Windows loader.
#include "tools/host/PluginLibrary.h"

#include <windows.h>

#include "platform/win32/WidePath.h"
#include "tools/cli/LibraryFileNames.h"

namespace host {

const char* PluginLibrary::FileName() { return qs::cli::WindowsLibraryFileName; }

std::unique_ptr<PluginLibrary> PluginLibrary::Load(const std::string& folder, std::string* error) {
    std::string path = folder;
    // Either separator counts as already present; an empty folder leaves the bare file name, which
    // LoadLibraryW then looks for along the system's search order.
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    path += FileName();
    // The folder is UTF-8: the wide function loads from a folder named in any script.
    HMODULE module = LoadLibraryW(qs::SystemUnits(qs::WidePath(path)));
    if (module == nullptr) {
        // The message names the full path that was tried, with GetLastError's number.
        if (error) *error = "LoadLibrary failed for " + path + " (error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
    return std::unique_ptr<PluginLibrary>(new PluginLibrary(module, path));
}

PluginLibrary::~PluginLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* PluginLibrary::ExportByName(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

// MAKEINTRESOURCEA gives a value that GetProcAddress reads as an ordinal; the ordinal is cut to 16
// bits first, so 65537 looks up ordinal 1.
void* PluginLibrary::ExportByOrdinal(int ordinal) const {
    return reinterpret_cast<void*>(
        GetProcAddress(static_cast<HMODULE>(handle_), MAKEINTRESOURCEA(static_cast<WORD>(ordinal))));
}

}  // namespace host
