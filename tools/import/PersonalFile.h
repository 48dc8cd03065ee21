// The user's own configuration file in a plug-in folder, Quickseek_MY.ini, as the importer
// adds to it: what the folder's entries already hold, and the file replaced in one step with
// every byte it had kept ahead of the new sections.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/import/EntryPlan.h"

namespace qs::importer {

struct PluginFolder {
    std::string folder;  // UTF-8
    std::string path;    // its Quickseek_MY.ini
    bool exists = false;
    bool utf16 = false;  // UTF-16 LE with its mark; otherwise text of the system's code page
    std::string bytes;   // the file as it is
    std::set<std::string> sections;  // the section names of both files, in capitals
    // The address templates the entries of both files hold, each with where it is written:
    // "[SEARCH_WIKI] of Quickseek.ini".
    std::map<std::string, std::string> addresses;
};

// Reads what the folder's two files hold. False, with a one-line reason, when the folder or a
// file cannot be read.
bool OpenPluginFolder(const std::string& folder, PluginFolder& plugin, std::string& error);

// The file's bytes with the entries' sections after them, in the file's encoding.
std::string AppendedBytes(const PluginFolder& plugin, const std::vector<const PlannedEntry*>& entries);

// Keeps a copy of the file as it is beside it (backup, its path), then replaces the file with
// the new bytes in one step. False, with a reason, when either cannot be written; the file is
// then as it was.
bool WritePersonalFile(const PluginFolder& plugin, const std::string& bytes, std::string& backup, std::string& error);

// The folder checked as quickseek-check checks it, said in one line.
std::string CheckSummary(const std::string& folder);

}  // namespace qs::importer
