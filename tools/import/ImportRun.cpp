// The run: every source read first, so that a broken one stops it before anything is written.
#include "tools/import/ImportRun.h"

#include <cstdio>
#include <set>

#include "config/Schema.h"
#include "tools/cli/TerminalText.h"
#include "tools/import/EntryPlan.h"
#include "tools/import/FileBytes.h"
#include "tools/import/PersonalFile.h"
#include "tools/import/RawOutput.h"
#include "tools/import/SourceFinder.h"
#include "tools/import/Sources.h"

namespace qs::importer {

namespace {

// A browser's Web Data grows with its history of searches; a quarter of a gigabyte is far
// beyond any real one.
constexpr std::uintmax_t LargestSource = 256u * 1024 * 1024;

// The outcome of reading every source: the files that parsed, and one message for each source or
// file that failed. RunImport writes nothing unless errors is empty, so a single bad source stops
// the whole run.
struct ReadSources {
    std::vector<SourceFile> files;
    std::vector<std::string> errors;  // one line each, naming the source
};

// Each source may expand through FindSourceFiles into several files. A finder error is recorded,
// but the files it did find are still read. A file that cannot be read or parsed adds an error and
// stays out of files. The loop goes on either way, so one pass reports every problem instead of
// stopping at the first.
ReadSources ReadAll(const ImportRequest& request) {
    ReadSources read;
    for (const std::string& source : request.sources) {
        const FoundFiles found = FindSourceFiles(source);
        if (!found.error.empty()) read.errors.push_back(source + ": " + found.error);
        for (const std::string& path : found.files) {
            std::string bytes, error;
            // Reading is capped at LargestSource, so an oversized file becomes an error here,
            // before any reader parses it.
            if (!ReadFileBytes(path, LargestSource, bytes, error)) {
                read.errors.push_back(path + ": " + error);
                continue;
            }
            SourceFile file = ReadSource(path, bytes, SourceOptions{request.firefoxInstallation});
            // This runs on every file before its error is checked, whether or not its reader
            // succeeded.
            if (!request.withInactive) SetAsideUnoffered(file, "--with-inactive");
            // The kind names the reader, e.g. "…/search.json.mozlz4 (Firefox search.json.mozlz4):
            // its search settings carry no version number".
            if (!file.error.empty()) read.errors.push_back(path + " (" + file.kind + "): " + file.error);
            else read.files.push_back(std::move(file));
        }
    }
    return read;
}

// Each engine as an entry, with its unique section name; the ones whose address an entry
// already has (in the folder, or earlier in this run) marked so.
std::vector<PlannedEntry> Plan(const std::vector<SourceFile>& files, const PluginFolder& folder) {
    // taken and addresses are copies, so entries planned in this run join the folder's own without
    // changing the folder. Suppose two sources give the same url: the first gets a section, and
    // the second gets alreadyIn "[Title] of this import".
    std::vector<PlannedEntry> planned;
    std::set<std::string> taken = folder.sections;
    std::map<std::string, std::string> addresses = folder.addresses;
    // Files, then their engines, are visited in order, so the earliest engine with a given address
    // is the one imported.
    for (const SourceFile& file : files) {
        for (const Engine& engine : file.engines) {
            PlannedEntry entry = PlanEntry(engine, file.path);
            if (entry.leftOut.empty()) {
                // Only engines that are not left out are matched against addresses, by exact url
                // text; a left-out engine neither takes a section nor blocks a later one.
                const auto known = addresses.find(entry.url);
                if (known != addresses.end()) {
                    entry.alreadyIn = known->second;
                } else {
                    // The name is built from the title and the set taken, which starts as the
                    // folder's own section names.
                    entry.section = UniqueSectionName(entry.title, taken);
                    // The recorded text is what the account shows after "is in" for a later engine
                    // with this address.
                    addresses.emplace(entry.url, "[" + entry.section + "] of this import");
                }
            }
            planned.push_back(std::move(entry));
        }
    }
    return planned;
}

// A line of the account quotes the files' own text (an engine's name, its address): it stays
// one line, and no character of a file moves the terminal's cursor or sets its title.
using Say = void (*)(const std::string&);
// Standard output goes through PrintLine, while standard error gets its newline added here; both
// apply OneLine to the whole line first.
void ToStandardOutput(const std::string& line) { cli::PrintLine(OneLine(line)); }
void ToStandardError(const std::string& line) { cli::WriteUtf8(stderr, OneLine(line) + "\n"); }

// The account of every engine, source by source; the exit status it calls for.
int Account(const std::vector<SourceFile>& files, const std::vector<PlannedEntry>& planned, bool list, Say say) {
    // status stays 0 unless an entry that was left out has chosen set; left-out entries without it
    // change only the count.
    int status = 0;
    std::size_t imported = 0, leftOut = 0, already = 0;
    std::string source;
    for (const PlannedEntry& entry : planned) {
        // A source's header is printed when entry.source differs from the previous entry's. This
        // relies on planned being grouped by source, as Plan builds it file after file.
        if (entry.source != source) {
            source = entry.source;
            for (const SourceFile& file : files) {
                if (file.path != source) continue;
                say(file.kind + ": " + source);
                for (const std::string& remark : file.remarks) say("  " + remark);
            }
        }
        if (!entry.leftOut.empty()) {
            ++leftOut;
            if (entry.chosen) status = 1;
            say("  left out  " + entry.engine + ": " + entry.leftOut);
            continue;
        }
        if (!entry.alreadyIn.empty()) {
            ++already;
            say("  already   " + entry.title + ": its address " + entry.url + " is in " + entry.alreadyIn);
            continue;
        }
        ++imported;
        // list is true for --list and for --ask, where nothing has been written yet, so those say
        // "imports" instead of "imported".
        say(std::string(list ? "  imports   " : "  imported  ") + entry.title + " as [" + entry.section + "]: " + entry.url +
            " (ENCODE=" + std::to_string(entry.encode) + ")");
        for (const std::string& note : entry.notes) say("            note: " + note);
    }
    // A file with no engines has no entry in planned, so it is announced here, after the others.
    // The words " it offers" are added only when the file has remarks.
    for (const SourceFile& file : files) {
        if (!file.engines.empty()) continue;
        say(file.kind + ": " + file.path + " holds no search engine" + (file.remarks.empty() ? "" : " it offers"));
        for (const std::string& remark : file.remarks) say("  " + remark);
    }
    // For example "2 imported, 1 left out, 0 already there", or "2 to import, …" when list is set.
    say(std::to_string(imported) + (list ? " to import, " : " imported, ") + std::to_string(leftOut) + " left out, " +
        std::to_string(already) + " already there");
    return status;
}

// Asks once on the terminal; true for an answer that begins with y (or o, for oui).
bool Confirmed(const std::string& question) {
    // The flush makes the question appear before getchar waits for input. Reading stops at newline
    // or EOF, so EOF with nothing typed gives an empty answer, which is refused. Leading spaces
    // and tabs are skipped: " yes" and "Oui" are accepted, while "n" and "" are refused.
    cli::WriteUtf8(stdout, question);
    std::fflush(stdout);
    std::string answer;
    for (int c; (c = std::getchar()) != EOF && c != '\n';) answer += static_cast<char>(c);
    const std::size_t first = answer.find_first_not_of(" \t");
    return first != std::string::npos && std::string("yYoO").find(answer[first]) != std::string::npos;
}

// On a failed write this returns 2 whatever the account said; otherwise it passes the account's
// status through. backup is filled by WritePersonalFile and shown only when the folder's file
// existed.
int WriteInto(const PluginFolder& folder, const std::vector<const PlannedEntry*>& added, int status) {
    std::string backup, error;
    if (!WritePersonalFile(folder, AppendedBytes(folder, added), backup, error)) {
        cli::WriteUtf8(stderr, "quickseek-import: " + error + "\n");
        return 2;
    }
    cli::PrintLine("Added " + std::to_string(added.size()) + (added.size() == 1 ? " entry to " : " entries to ") + folder.path +
                   (folder.exists ? " (its bytes before kept, a copy of it as it was in " + backup + ")"
                                  : " (a new file, in UTF-16 LE with its mark, which keeps every title as it is)"));
    for (const std::string& line : CheckSummary(folder.folder)) cli::PrintLine(line);
    return status;
}

}  // namespace

// The order matters. Every source is read, then the folder is opened, and only then is anything
// planned or written, so any failure before planning returns 2 with no output file touched.
int RunImport(const ImportRequest& request) {
    const ReadSources read = ReadAll(request);
    if (!read.errors.empty()) {
        // Errors quote file names and file text, so they go through ToStandardError to stay one
        // line each.
        for (const std::string& error : read.errors) ToStandardError("quickseek-import: " + error);
        cli::WriteUtf8(stderr, "quickseek-import: nothing was written\n");
        return 2;
    }
    PluginFolder folder;
    // The folder is opened only with --into. Otherwise Plan compares against a default-constructed
    // PluginFolder.
    if (request.into) {
        std::string error;
        if (!OpenPluginFolder(*request.into, folder, error)) {
            cli::WriteUtf8(stderr, "quickseek-import: " + error + "\n");
            return 2;
        }
    }
    const std::vector<PlannedEntry> planned = Plan(read.files, folder);
    // added points into planned, which is neither changed nor destroyed until this function
    // returns.
    std::vector<const PlannedEntry*> added;
    for (const PlannedEntry& entry : planned)
        if (entry.leftOut.empty() && entry.alreadyIn.empty()) added.push_back(&entry);

    if (request.list) return Account(read.files, planned, true, ToStandardOutput);
    // Without --into, the account goes to standard error, so standard output carries only the
    // sections. These are joined with CRLF between them and none after the last, and the text is
    // empty when nothing is added.
    if (!request.into) {
        const int status = Account(read.files, planned, false, ToStandardError);
        std::string text;
        for (const PlannedEntry* entry : added) text += (text.empty() ? "" : "\r\n") + SectionText(*entry);
        WriteRawToStandardOutput(text);
        return status;
    }
    const int status = Account(read.files, planned, request.ask, ToStandardOutput);
    // The message depends on folder.exists: an existing file is untouched, and a missing one is
    // not created.
    if (added.empty()) {
        cli::PrintLine("Nothing to add: " + folder.path + (folder.exists ? " is left as it was" : " was not made"));
        return status;
    }
    // Declining is not an error: the status is the account's, as if the entries had been shown
    // with --list.
    if (request.ask && !Confirmed("\nAdd " + std::to_string(added.size()) + (added.size() == 1 ? " entry" : " entries") +
                                  " to " + folder.path + "? Type y and Enter to add, anything else to leave it: ")) {
        cli::PrintLine("Nothing was written.");
        return status;
    }
    return WriteInto(folder, added, status);
}

}  // namespace qs::importer
