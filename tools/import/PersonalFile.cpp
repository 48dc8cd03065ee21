// Adding to Quickseek_MY.ini without losing a byte of it: the new sections go after the old
// bytes, in the file's own encoding; a copy of the old file is kept; the file is replaced by
// a rename, never rewritten in place.
#include "tools/import/PersonalFile.h"

#include <filesystem>

#include "config/IniScan.h"
#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "text/AsciiCase.h"
#include "text/IniGrammar.h"
#include "text/Utf16.h"
#include "tools/check/FolderCheck.h"
#include "tools/import/FileBytes.h"

namespace qs::importer {

namespace fs = std::filesystem;

namespace {

// Each UTF-16 code unit becomes two bytes, low byte first: 'A' (0x0041) gives 0x41 then 0x00, so
// the result is always twice as long as the input.
std::string Utf16LeBytes(const std::u16string& units) {
    std::string bytes;
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// The UTF-16 LE byte order mark, FF FE. A new UTF-16 file gets it ahead of its first section.
constexpr char Utf16LeMark[] = "\xFF\xFE";

// Whether the text ends a line: the last character is a line feed or a carriage return.
bool EndsLine(const PluginFolder& plugin) {
    const std::string& b = plugin.bytes;
    if (plugin.encoding == PersonalEncoding::Utf16Le) {
        if (b.size() < 4) return true;  // the mark alone
        // In UTF-16 LE the last character is the final two bytes. A line feed there is 0x0A then
        // 0x00, so the low byte is tested and the high byte must be zero.
        const std::size_t last = b.size() - 2;
        return (b[last] == '\n' || b[last] == '\r') && b[last + 1] == '\0';
    }
    // An empty file counts as ending a line, so nothing is put ahead of its first section.
    return b.empty() || b.back() == '\n' || b.back() == '\r';
}

}  // namespace

// Each configuration file present adds its section names and entry addresses. The personal file
// alone also gives its bytes and encoding. The first file that cannot be scanned or read ends the
// call, and plugin keeps whatever it had gathered up to then.
bool OpenPluginFolder(const std::string& folder, PluginFolder& plugin, std::string& error) {
    std::error_code code;
    if (!fs::is_directory(fs::u8path(folder), code)) {
        error = folder + ": no folder of that name";
        return false;
    }
    plugin.folder = folder;
    for (const char* name : ConfigFileNames) {
        const std::string path = (fs::u8path(folder) / name).u8string();
        const bool personal = std::string(name) == PersonalConfigFile;
        // The personal file's path is kept even when the file is absent, because WritePersonalFile
        // creates it there.
        if (personal) plugin.path = path;
        if (!fs::exists(fs::u8path(path), code)) continue;
        ScannedFile scanned;
        std::string why;
        if (!ScanFile(path, scanned, why)) {
            error = path + ": " + why;
            return false;
        }
        if (personal) {
            // The bytes are read apart from the scan, up to LargestConfigurationFile, because
            // AppendedBytes puts them back unchanged.
            if (!ReadFileBytes(path, LargestConfigurationFile, plugin.bytes, why)) {
                error = path + ": " + why;
                return false;
            }
            plugin.exists = true;
            // The file is UTF-16 when the scan found UTF-16 LE. It is UTF-8 when a UTF-8 mark was
            // ignored or the scan reported a UTF-8 line. Otherwise it is the code page.
            plugin.encoding = scanned.encoding == FileEncoding::Utf16Le ? PersonalEncoding::Utf16Le
                              : scanned.ignoredMark == IgnoredMark::Utf8 || scanned.firstUtf8Line > 0
                                  ? PersonalEncoding::Utf8
                                  : PersonalEncoding::Ansi;
            // With an odd count, every appended two-byte unit would start one byte off.
            if (plugin.encoding == PersonalEncoding::Utf16Le && plugin.bytes.size() % 2 != 0) {
                error = path + ": a UTF-16 file with an odd number of bytes, which text added after it would garble";
                return false;
            }
        }
        for (const ScannedSection& section : scanned.sections) {
            // Names are kept in capitals, so [Search_Wiki] and [SEARCH_WIKI] count as one section.
            plugin.sections.insert(UpperAscii(section.name));
            if (!IsEntrySection(section.name)) continue;
            for (const ScannedKey& key : section.keys) {
                // A key counts as an address only when the part after its first underscore names
                // the entry's Url field, in any ASCII case.
                const std::size_t underscore = key.name.find('_');
                if (underscore == std::string::npos ||
                    !SameAsciiName(key.name.substr(underscore + 1), EntryKeyOf(&TCurrentEntry::Url).field))
                    continue;
                std::string value = key.value;
                // One pair of surrounding double quotes is removed, so "x" and x are recorded
                // alike. A lone '"' is kept because the size must be at least two.
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
                // std::map::emplace leaves an existing key alone, so an address written twice
                // keeps the location where it was first met.
                plugin.addresses.emplace(value, "[" + section.name + "] of " + name);
            }
        }
    }
    return true;
}

// Both UTF-16 and UTF-8 files are built from UTF-8 text. Only a code-page file gets titles in the
// menu's form.
bool KeepsTitlesWhole(const PluginFolder& plugin) { return plugin.encoding != PersonalEncoding::Ansi; }

std::string AppendedBytes(const PluginFolder& plugin, const std::vector<const PlannedEntry*>& entries) {
    const bool utf16 = plugin.encoding == PersonalEncoding::Utf16Le;
    std::string text;
    // A blank line separates the old text from the new sections. It is left out for an empty file,
    // and for a UTF-16 file that holds no more than its mark.
    if (!plugin.bytes.empty() && !(utf16 && plugin.bytes.size() <= 2)) {
        // When the last line has no line ending, one is added first, so the new section does not
        // run on from that line.
        if (!EndsLine(plugin)) text += "\r\n";
        text += "\r\n";
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += KeepsTitlesWhole(plugin) ? SectionTextUtf8(*entries[i]) : SectionText(*entries[i]);
    }
    // A code-page or UTF-8 file keeps its old bytes and gets the new text as built.
    if (!utf16) return plugin.bytes + text;
    const std::string start = plugin.bytes.empty() ? std::string(Utf16LeMark) : plugin.bytes;
    // Only the appended text is converted; the old bytes and their mark stay as read. When the
    // conversion gives no value, nothing is appended.
    return start + Utf16LeBytes(Utf8ToUtf16(text).value_or(u""));
}

namespace {

// Any outcome but Written is a failure. Denied keeps ReplaceFile's reason in parentheses, inside a
// message that names the folder and two ways to go on.
bool Write(const PluginFolder& plugin, const std::string& path, const std::string& bytes, std::string& error) {
    const WriteOutcome outcome = ReplaceFile(path, bytes);
    if (outcome.kind == WriteOutcome::Written) return true;
    error = outcome.error;
    if (outcome.kind == WriteOutcome::Denied)
        error = "this account may not write in " + plugin.folder + " (" + outcome.error +
                "), and nothing was changed there. A folder under Program Files is written by an administrator: run "
                "quickseek-import again from a console opened with \"Run as administrator\", or copy the folder to one "
                "of your own, import into the copy and copy its " + PersonalConfigFile + " back";
    return false;
}

}  // namespace

bool WritePersonalFile(const PluginFolder& plugin, const std::string& bytes, std::string& backup, std::string& error) {
    backup.clear();
    if (plugin.exists) {
        backup = plugin.path + ".bak";
        // The backup holds the bytes as read at open, and it is written first. If it cannot be
        // written, the personal file is left untouched. When the file did not exist, backup stays
        // empty.
        if (!Write(plugin, backup, plugin.bytes, error)) return false;
    }
    return Write(plugin, plugin.path, bytes, error);
}

std::vector<std::string> CheckSummary(const std::string& folder) {
    check::CheckRequest request;
    request.folder = folder;
    const check::CheckReport report = check::CheckFolder(request);
    if (!report.fatal.empty()) return {"Checked as quickseek-check checks it: " + report.fatal};
    // For example, one error and two warnings read "1 error, 2 warnings (quickseek-check <folder>
    // tells them)".
    const std::size_t errors = report.Count(check::Severity::Error), warnings = report.Count(check::Severity::Warning);
    std::vector<std::string> lines = {
        "Checked as quickseek-check checks it: " + std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") +
        std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings") +
        (errors + warnings > 0 ? " (quickseek-check " + report.folder + " tells them)" : "")};
    // Only diagnostics on the personal file whose code begins with "utf8-" are listed, each
    // indented by two spaces.
    for (const check::Diagnostic& diagnostic : report.diagnostics)
        if (diagnostic.where.file == PersonalConfigFile && diagnostic.code.rfind("utf8-", 0) == 0)
            lines.push_back("  " + diagnostic.where.file + ": " + diagnostic.message);
    return lines;
}

}  // namespace qs::importer
