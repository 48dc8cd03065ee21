// Locations in the configuration files, and the list of problems.
#include "tools/check/CheckContext.h"

#include "tools/check/LoadRecord.h"

namespace qs::check {

Location FileContext::Where(const std::string& section, const std::string& key) const {
    Location where{name, section, key, 0};
    if (const ScannedSection* found = scan.Find(section)) {
        where.line = found->line;
        if (!key.empty()) {
            if (const ScannedKey* line = found->Find(key)) where.line = line->line;
        }
    }
    return where;
}

Location FileContext::AtLine(int line) const {
    Location where{name, "", "", line};
    const std::vector<ScannedKey>* keys = &scan.beforeFirstHeader;
    for (const ScannedSection& section : scan.sections) {
        // The sections are taken to be in file order: the last one starting at or before the line
        // is the one the line lies in.
        if (section.line > line) break;
        where.section = section.name;
        keys = &section.keys;
    }
    // Lines before the first header keep an empty section name and are looked up in
    // beforeFirstHeader; the last key found on that line gives the key name.
    for (const ScannedKey& key : *keys)
        if (key.line == line) where.key = key.name;
    return where;
}

const FileContext* CheckContext::File(const std::string& pathOrName) const {
    for (const FileContext& file : files)
        if (file.path == pathOrName || file.name == pathOrName) return &file;
    // Exact path or name comes first; only then the name that FileNameOf takes from the argument,
    // so another path ending in a known file's name still matches.
    const std::string name = FileNameOf(pathOrName);
    for (const FileContext& file : files)
        if (file.name == name) return &file;
    return nullptr;
}

void Findings::Add(Severity severity, std::string code, Location where, std::string message,
                   std::vector<std::string> languages) {
    Diagnostic diagnostic;
    diagnostic.severity = severity;
    diagnostic.code = std::move(code);
    diagnostic.where = std::move(where);
    diagnostic.message = std::move(message);
    diagnostic.languages = std::move(languages);
    // Diagnostics are kept in the order they were added; Take moves them all out and leaves the
    // list to the moved-from state.
    diagnostics_.push_back(std::move(diagnostic));
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace qs::check
