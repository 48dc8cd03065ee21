// The plug-in library's file names, stated once for the tools: the checker looks for them in a
// folder, the test host loads the one of its platform.
#pragma once

namespace qs::cli {

// The library as Windows loads it (plugin/Quickseek.def names it the same).
inline constexpr char WindowsLibraryFileName[] = "Quickseek.dll";
// The Linux build's library.
inline constexpr char LinuxLibraryFileName[] = "Quickseek.so";

}  // namespace qs::cli
