// Under the user's own temporary folder (GetTempPathW), which other users cannot read, with a
// name from the process id, the time and a count, made with CreateDirectoryW so that a name
// another run took is never shared.
#include "tools/import/PrivateFolder.h"

#include <windows.h>

#include <filesystem>

#include "platform/win32/WidePath.h"

namespace qs::importer {

PrivateFolder::PrivateFolder() {
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    if (length == 0 || length > MAX_PATH) {
        error_ = "the system names no temporary folder";
        return;
    }
    const std::string folder = PathFromWide(base, length);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string name = folder + "quickseek-import-" + std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(GetTickCount()) + "-" + std::to_string(attempt);
        if (CreateDirectoryW(SystemUnits(WidePath(name)), nullptr)) {
            path_ = name;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    error_ = "cannot make a private folder in " + folder + " (error " + std::to_string(GetLastError()) + ")";
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(std::filesystem::u8path(path_), ignored);
}

void PauseMilliseconds(unsigned milliseconds) { Sleep(milliseconds); }

}  // namespace qs::importer
