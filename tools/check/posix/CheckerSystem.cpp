// Elsewhere than Windows there is no version record to read and no Wine.
#include "tools/check/CheckerSystem.h"

#include "config/PluginLocation.h"
#include "platform/ModulePath.h"
#include "platform/Profile.h"
#include "tools/cli/LibraryFileNames.h"

namespace qs::check {

LibraryFile FindLibrary(const std::string& folder) {
    LibraryFile library;
    for (const char* name : {cli::WindowsLibraryFileName, cli::LinuxLibraryFileName}) {
        library.name = name;
        library.path = JoinPath(folder, name, PathSeparator());
        library.exists = FileExists(library.path);
        if (library.exists) return library;
    }
    library.name = cli::WindowsLibraryFileName;
    library.path = JoinPath(folder, library.name, PathSeparator());
    return library;
}

std::string WineVersion() { return std::string(); }

}  // namespace qs::check
