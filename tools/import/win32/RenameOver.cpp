// MoveFileExW with MOVEFILE_REPLACE_EXISTING replaces the target in one step on one volume;
// the write-through makes the rename reach the disk before the call returns.
#include <windows.h>

#include "platform/win32/WidePath.h"
#include "tools/import/FileBytes.h"

namespace qs::importer {

bool RenameOver(const std::string& from, const std::string& to, std::string& error) {
    if (MoveFileExW(SystemUnits(WidePath(from)), SystemUnits(WidePath(to)),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    error = "cannot rename " + from + " to " + to + " (Windows error " + std::to_string(GetLastError()) + ")";
    return false;
}

}  // namespace qs::importer
