// What every part of the check works from: the two configuration files with their layout,
// and the list of problems found so far.
#pragma once
#include <string>
#include <vector>

#include "config/Schema.h"
#include "tools/check/CheckReport.h"
#include "config/IniScan.h"

namespace qs::check {

struct FileContext {
    std::string name;  // one of ConfigFileNames
    std::string path;  // UTF-8: the file the plug-in's reader reads (its copy, see ReadingCopies)
    bool exists = false;
    ScannedFile scan;

    // The location of a key of a section, with the line of the key (or else of the section).
    Location Where(const std::string& section, const std::string& key = std::string()) const;
    // The location of a line: the section it lies in and the key written on it, if any.
    Location AtLine(int line) const;
};

struct CheckContext {
    std::string folder;  // UTF-8: the folder the plug-in's load reads
    std::vector<FileContext> files;  // one per name of ConfigFileNames, in its order
    std::vector<std::string> languages;

    // The file of that path or name; null when it is neither of the two.
    const FileContext* File(const std::string& pathOrName) const;
};

class Findings {
public:
    void Add(Severity severity, std::string code, Location where, std::string message,
             std::vector<std::string> languages = {});
    void Add(Diagnostic diagnostic) { diagnostics_.push_back(std::move(diagnostic)); }
    const std::vector<Diagnostic>& All() const { return diagnostics_; }
    std::vector<Diagnostic> Take() { return std::move(diagnostics_); }

private:
    std::vector<Diagnostic> diagnostics_;
};

// "value" in double quotes, for messages.
std::string Quoted(const std::string& text);

}  // namespace qs::check
