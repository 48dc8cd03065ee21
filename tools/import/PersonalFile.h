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

// How the file's text is written. A new file is UTF-16 LE, which keeps every title whatever
// the code page; an existing file keeps its own encoding.
enum class PersonalEncoding {
    Ansi,     // the system's code page: a title it cannot hold is written as the menu shows it
    Utf16Le,  // with its mark
    Utf8,     // with or without a mark: the plug-in reads it as the code page, which the check says
};

struct PluginFolder {
    std::string folder;  // UTF-8
    std::string path;    // its Quickseek_MY.ini
    bool exists = false;
    PersonalEncoding encoding = PersonalEncoding::Utf16Le;
    std::string bytes;   // the file as it is
    std::set<std::string> sections;  // the section names of both files, in capitals
    // The address templates the entries of both files hold, each with where it is written:
    // "[SEARCH_WIKI] of Quickseek.ini".
    std::map<std::string, std::string> addresses;
};

// Reads what the folder's two files hold. False, with a one-line reason, when the folder or a
// file cannot be read.
bool OpenPluginFolder(const std::string& folder, PluginFolder& plugin, std::string& error);

// Whether the file holds each title as the source names it, whatever the code page.
bool KeepsTitlesWhole(const PluginFolder& plugin);

// The file's bytes with the entries' sections after them, in the file's encoding.
std::string AppendedBytes(const PluginFolder& plugin, const std::vector<const PlannedEntry*>& entries);

// Keeps a copy of the file as it is beside it (backup, its path), then replaces the file with
// the new bytes in one step. False, with a reason, when either cannot be written; the file is
// then as it was. A folder this account may not write is named with what to do about it.
bool WritePersonalFile(const PluginFolder& plugin, const std::string& bytes, std::string& backup, std::string& error);

// The folder checked as quickseek-check checks it, said in one line; then the check's words on
// the encoding of the personal file, if it has any (a UTF-8 file).
std::vector<std::string> CheckSummary(const std::string& folder);

}  // namespace qs::importer
