// What the checker asks of the system it runs on: the plug-in library in a folder and its
// version, and whether the files are read as Windows reads them.
#pragma once
#include <string>

#include "tools/check/CheckReport.h"

namespace qs::check {

// The plug-in library in the folder: Quickseek.dll, with the version of its version record on
// Windows; elsewhere Quickseek.dll or the native Quickseek.so, whose version is not read.
LibraryFile FindLibrary(const std::string& folder);

// The version of Wine when the checker runs under it (its ntdll exports wine_get_version);
// empty on Windows itself, and elsewhere, where the plug-in's own reader follows Windows.
std::string WineVersion();

}  // namespace qs::check
