// What becomes of each engine: an entry section of the plug-in's own format, with its title,
// address and encoding as the plug-in will read them, and what to tell the user about it; or
// the reason it is left out.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/import/Engine.h"

namespace qs::importer {

struct PlannedEntry {
    std::string engine;   // the engine's name, UTF-8
    std::string source;   // the file it came from, UTF-8
    std::string section;  // "SEARCH_DUCKDUCKGO"
    std::string title;    // UTF-8, as the source names the engine
    std::string titleAnsi;  // as the menu shows it: in the system's code page
    std::string url;      // ASCII, "%1" at the query's place
    std::int32_t encode = 2;
    std::vector<std::string> notes;  // what the user should know, one line each
    std::string leftOut;             // why it is not imported; empty when it is
    bool chosen = true;              // as the engine's: whether leaving it out fails the run
    std::string alreadyIn;           // the entry that has its address already; empty when none
};

// The engine as an entry of the plug-in, without its section name yet.
PlannedEntry PlanEntry(const Engine& engine, const std::string& sourcePath);

// A section name made of the engine's name ("SEARCH_" and its letters and digits in capitals)
// that none of taken has (names compared ignoring letter case, as the profile function
// does); the name is added to taken.
std::string UniqueSectionName(const std::string& engineName, std::set<std::string>& taken);

// The entry's section as the file holds it, in the system's code page (utf16Title: the title
// as written in a UTF-16 file, else in the code page), lines ending in CR LF.
std::string SectionText(const PlannedEntry& entry);
std::string SectionTextUtf8(const PlannedEntry& entry);

}  // namespace qs::importer
