// Redirecting a loaded module's calls to one of its imported functions.
#pragma once
#include <windows.h>

namespace host {

// Points the module's import of dll!function (by name) at replacement; gives the address it
// held before, or null when the module imports no such function.
void* PatchImport(HMODULE module, const char* dll, const char* function, void* replacement);

}  // namespace host
