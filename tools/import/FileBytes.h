// Whole files read into memory and written in one step, paths in UTF-8.
#pragma once
#include <cstdint>
#include <string>

namespace qs::importer {

// The file's bytes; false, with a one-line reason, when it cannot be read or is larger than
// limit bytes.
bool ReadFileBytes(const std::string& path, std::uintmax_t limit, std::string& bytes, std::string& error);

// A file's own text, or a message quoting it, made fit for a one-line reason: every control
// character (line breaks, escapes that would move a terminal's cursor, C1 controls written in
// UTF-8) becomes a space.
std::string OneLine(const std::string& text);

struct WriteOutcome {
    // Denied: the system does not let this account write there.
    enum Kind { Written, Exists, Denied, Failed } kind = Written;
    std::string error;  // one line, naming the file; empty when written
};

// Writes bytes to path as a whole: first into a file of its own beside it, under a name no
// other run takes, flushed to the disk, then renamed over it, so that the path holds the old
// file or the new one and never part of one.
WriteOutcome ReplaceFile(const std::string& path, const std::string& bytes);

// The system's own calls. WriteNewFile makes a file that must not exist yet (Exists when it
// does), writes bytes into it and flushes them to the disk; on a failure nothing is left.
// RenameOver renames from over to, replacing it; false, with a reason.
WriteOutcome WriteNewFile(const std::string& path, const std::string& bytes);
bool RenameOver(const std::string& from, const std::string& to, std::string& error);

}  // namespace qs::importer
