// What a SOURCE on the command line names: a file, a browser profile folder (or a folder of
// profiles), or a browser by name, whose profiles lie where this system keeps them.
#pragma once
#include <string>
#include <vector>

namespace qs::importer {

// The browser names the importer knows: chrome, chromium, edge (and the beta, dev and canary
// channels of Chrome and Edge: chrome-beta...), brave, vivaldi, opera, opera-gx, yandex, firefox.
bool IsBrowserName(const std::string& name);

// The folders where the browser keeps its profiles on this system (UTF-8), whether they exist
// or not. Empty for a name that IsBrowserName refuses.
std::vector<std::string> BrowserFolders(const std::string& browser);

struct FoundFiles {
    std::vector<std::string> files;  // UTF-8 paths, in a stable order
    std::string error;               // why the SOURCE names nothing to read
};

// The word that names every browser the importer knows, as a SOURCE.
constexpr const char* EveryBrowser = "all";

// A SOURCE's files. For EveryBrowser, the profiles of every browser found on this system; a
// browser that is not there is passed over.
FoundFiles FindSourceFiles(const std::string& source);

}  // namespace qs::importer
