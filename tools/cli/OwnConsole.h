// The console of a program that a person started with a double-click: Windows opens it for the
// program alone and closes it as the program ends, before its last lines can be read.
#pragma once

namespace qs::cli {

// True when the program's console is its own, opened by Windows for it alone and closed as
// it ends: it was started from Explorer, not from a prompt. False elsewhere than Windows, and
// when its input or output goes to a file or a pipe.
bool OwnsItsConsole();

// Asks the person to press a key and waits for it, so that the console stays open to be read.
void WaitForKey();

}  // namespace qs::cli
