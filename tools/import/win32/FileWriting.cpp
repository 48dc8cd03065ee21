// A new file is made with CREATE_NEW, so that it is never one another run is writing, and
// reaches the disk (FlushFileBuffers) before it replaces anything. MoveFileExW with
// MOVEFILE_REPLACE_EXISTING replaces the target in one step on one volume; the write-through
// makes the rename reach the disk before the call returns.
#include <windows.h>

#include <algorithm>

#include "platform/win32/WidePath.h"
#include "tools/import/FileBytes.h"

namespace qs::importer {

namespace {

WriteOutcome Failure(DWORD error, const std::string& what) {
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return {WriteOutcome::Exists, {}};
    const bool denied = error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT || error == ERROR_PRIVILEGE_NOT_HELD;
    return {denied ? WriteOutcome::Denied : WriteOutcome::Failed, what + " (Windows error " + std::to_string(error) + ")"};
}

}  // namespace

WriteOutcome WriteNewFile(const std::string& path, const std::string& bytes) {
    const HANDLE file = CreateFileW(SystemUnits(WidePath(path)), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Failure(GetLastError(), "cannot create " + path);
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        ok = WriteFile(file, bytes.data() + done, piece, &written, nullptr) && written > 0;
        done += written;
    }
    ok = ok && FlushFileBuffers(file);
    const DWORD error = ok ? 0 : GetLastError();
    ok = CloseHandle(file) && ok;
    if (!ok) {
        DeleteFileW(SystemUnits(WidePath(path)));
        return Failure(error, "cannot write " + path);
    }
    return {WriteOutcome::Written, {}};
}

bool RenameOver(const std::string& from, const std::string& to, std::string& error) {
    if (MoveFileExW(SystemUnits(WidePath(from)), SystemUnits(WidePath(to)),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    error = "cannot rename " + from + " to " + to + " (Windows error " + std::to_string(GetLastError()) + ")";
    return false;
}

}  // namespace qs::importer
