// The folder a check begins with: its full path, its two configuration files with their
// layout and encoding, the plug-in library beside them, and the encodings that Windows reads
// otherwise than the files' authors meant.
#pragma once
#include <string>

#include "tools/check/CheckContext.h"
#include "tools/check/CheckReport.h"

namespace qs::check {

// The folder (UTF-8) by its full path, without a separator at its end (a root keeps its own).
std::string FullPath(const std::string& folder);

// The folder and its two files into the context and the report, with the files whose names
// look like theirs; false, with report.fatal set, for input the check cannot use.
bool OpenFolder(const std::string& folder, CheckContext& context, CheckReport& report, Findings& findings);

// Whether the plug-in library is in the folder: without it, the files configure nothing.
void CheckLibrary(const std::string& folder, CheckReport& report, Findings& findings);

// A byte order mark Windows does not honour, and UTF-8 without one.
void CheckEncodings(const CheckContext& context, Findings& findings);

}  // namespace qs::check
