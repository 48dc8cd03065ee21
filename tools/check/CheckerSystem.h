// What the checker asks of the system it runs on: the plug-in library in a folder and its
// version, whether the files are read as Windows reads them, and the console of a program
// that a person started with a double-click.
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

// True when the program's console is its own, opened by Windows for it alone and closed as
// it ends: it was started from Explorer, not from a prompt. False elsewhere than Windows, and
// when its output goes to a file or a pipe.
bool OwnsItsConsole();

// Asks the person to press a key and waits for it, so that the console stays open to be read.
void WaitForKey();

}  // namespace qs::check
