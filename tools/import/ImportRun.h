// One run of the importer: the sources read, each engine planned as an entry or left out,
// and the result written to standard output or into a plug-in folder.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qs::importer {

struct ImportRequest {
    std::vector<std::string> sources;  // as given: files, folders, browser names (UTF-8)
    std::optional<std::string> into;   // the plug-in folder to add to
    bool list = false;                 // say what would be imported, write nothing
    bool ask = false;                  // say what would be added to the folder, and ask first
    bool withInactive = false;         // also the engines a browser holds without offering them
    std::string firefoxInstallation;   // the Firefox installation of the profiles; empty: found
};

// Runs the request; its lines for the user go out on the way. The exit status: 0 every
// engine the user chose imported or there already (the browser's own pages left out do not
// count), 1 some left out, 2 a source or the folder cannot be used, and then nothing is
// written.
int RunImport(const ImportRequest& request);

}  // namespace qs::importer
