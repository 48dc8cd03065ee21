// rename(2) replaces the target in one step.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/import/FileBytes.h"

namespace qs::importer {

bool RenameOver(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = "cannot rename " + from + " to " + to + ": " + std::strerror(errno);
    return false;
}

}  // namespace qs::importer
