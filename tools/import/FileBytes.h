// Whole files read into memory and written in one step, paths in UTF-8.
#pragma once
#include <cstdint>
#include <string>

namespace qs::importer {

// The file's bytes; false, with a one-line reason, when it cannot be read or is larger than
// limit bytes.
bool ReadFileBytes(const std::string& path, std::uintmax_t limit, std::string& bytes, std::string& error);

// Writes bytes to path as a whole: first into a file beside it, then renamed over it, so that
// the path holds the old file or the new one and never part of one. False, with a reason.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error);

// Renames from over to, replacing it (the system's own call). False, with a reason.
bool RenameOver(const std::string& from, const std::string& to, std::string& error);

}  // namespace qs::importer
