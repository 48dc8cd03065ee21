// Opening the folder: what the system says of it and of its files, the scan of each file,
// and the problems of the files as files (their names, their encodings, a missing library).
#include "tools/check/FolderFiles.h"

#include <filesystem>

#include "config/IniFile.h"
#include "config/PluginLocation.h"
#include "platform/CodePage.h"
#include "platform/ModulePath.h"
#include "platform/Profile.h"
#include "text/AsciiCase.h"
#include "text/Utf16.h"
#include "tools/check/CheckerSystem.h"

namespace qs::check {

namespace {

// A file in the folder whose name looks like a configuration file's but is not it, and why:
// another letter case, an extension Windows hides ("Quickseek.ini.txt"), or a folder.
struct LookAlike {
    std::string name;
    std::string why;
    bool folder = false;
};

std::vector<LookAlike> LookAlikes(const std::string& folder, const std::string& name, bool exists,
                                  std::string& unreadable) {
    std::vector<LookAlike> found;
    try {
        std::error_code error;
        // The error_code overload turns a folder that cannot be listed into an empty result, with
        // the system's message left in unreadable, instead of throwing.
        std::filesystem::directory_iterator entries(std::filesystem::u8path(folder), error);
        if (error) {
            unreadable = error.message();
            return found;
        }
        for (const std::filesystem::directory_entry& entry : entries) {
            const std::string file = entry.path().filename().u8string();
            std::error_code kindError;
            // kindError is not checked: when the entry's kind cannot be told, is_directory gives
            // false and the entry counts as a file.
            const bool directory = entry.is_directory(kindError);
            // A regular file with exactly the configuration name is the file itself; only a folder
            // of that name is reported.
            if (file == name) {
                if (directory) found.push_back({file, "a folder, not a file", true});
            } else if (!exists && SameAsciiName(file, name)) {
                found.push_back({file, "its letter case differs from " + name + ", and letter case counts in file "
                                 "names on this system"});
            } else if (SameAsciiName(file.substr(0, name.size() + 1), name + ".") && !directory) {
                found.push_back({file, "its name goes on after " + name + "; Windows may hide that extension: "
                                 "rename the file to " + name});
            }
        }
    } catch (...) {
        // A name the system cannot convert: no look-alike to report.
    }
    return found;
}

// Builds "x (why), y (why)": the separator goes before every item but the first.
std::string JoinFound(const std::vector<LookAlike>& found) {
    std::string text;
    for (const LookAlike& item : found) text += (text.empty() ? "" : ", ") + item.name + " (" + item.why + ")";
    return text;
}

std::string EncodingName(FileEncoding encoding) {
    // Every encoding other than UTF-16 LE is named after the ANSI code page, since that is how the
    // file is read.
    return encoding == FileEncoding::Utf16Le ? "UTF-16 LE" : "ANSI (" + AnsiCodePageName() + ")";
}

// What the author of a UTF-8 line meant, in the ANSI code page; a character the code page lacks
// comes as the system's best fit or "?", and why goes to *lacking.
std::string MeantText(const std::string& utf8, std::string* lacking) {
    // The exact conversion is tried first. Only when it gives nothing does the text go through
    // UTF-16 to a lossy ANSI. UTF-8 that cannot be decoded gives an empty string.
    if (const std::optional<std::string> exact = Utf8ToAnsi(utf8, lacking)) return *exact;
    return Utf16ToAnsi(Utf8ToUtf16(utf8).value_or(std::u16string()));
}

}  // namespace

// When absolute fails, the text given comes back unchanged. A trailing separator left by
// lexically_normal (an empty filename) is dropped, while a bare root such as "C:\" has no relative
// path and is kept.
std::string FullPath(const std::string& folder) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::u8path(folder), error);
    if (error) return folder;
    full = full.lexically_normal();
    if (full.has_relative_path() && full.filename().empty()) full = full.parent_path();
    full.make_preferred();
    return full.u8string();
}

// A file the system's profile function, through which the plug-in reads, cannot read at all,
// although it holds sections: a path too long for it, above all.
void CheckReadable(const FileContext& file, Findings& findings) {
    // There is nothing to report when the scan found no sections, or when the profile reader sees
    // at least one.
    if (file.scan.sections.empty() || !IniFile(file.path).SectionNames().empty()) return;
    std::string why = "the plug-in cannot read this file: the system's profile function, through which it reads its "
                      "configuration, gives none of its sections";
    // MAX_PATH: 259 characters and the terminating zero.
    constexpr std::size_t kLongestProfilePath = 259;
    // The length is counted in UTF-16 units, as Windows counts path characters. A path that cannot
    // be decoded counts as 0, so it never gets the length clause.
    const std::size_t length = Utf8ToUtf16(file.path).value_or(std::u16string()).size();
    if (length > kLongestProfilePath)
        why += ", as its path is " + std::to_string(length) + " characters long, and Windows reads such files by paths "
               "of at most " + std::to_string(kLongestProfilePath) + ": move the plug-in to a folder with a shorter path";
    findings.Add(Severity::Error, "file-unreadable", Location{file.name, "", "", 0}, why);
}

bool OpenFolder(const std::string& folderPath, CheckContext& context, CheckReport& report, Findings& findings) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::u8path(folderPath);
    // A failing existence query, through its error_code, is reported as "no folder".
    if (!std::filesystem::exists(folder, error)) {
        report.fatal = "no folder " + folderPath;
        return false;
    }
    if (!std::filesystem::is_directory(folder, error)) {
        report.fatal = folderPath + " is no folder: give the folder that holds " + MainConfigFile;
        return false;
    }
    context.folder = folderPath;
    std::vector<LookAlike> found;
    std::string unreadable;
    // One FileContext per ConfigFileNames entry, in that order, in both context.files and
    // report.files. CheckFolder pairs the two lists by index, and the test below takes indexes 0
    // and 1 as the main and personal files.
    for (const char* name : ConfigFileNames) {
        FileContext file;
        file.name = name;
        file.path = JoinPath(folderPath, name, PathSeparator());
        file.exists = FileExists(file.path);
        std::string why;
        // A file that exists but cannot be scanned ends the whole check, with the scanner's reason
        // as the fatal text.
        if (file.exists && !ScanFile(file.path, file.scan, why)) {
            report.fatal = file.path + " " + why;
            return false;
        }
        // Look-alikes of every name are gathered, but they are only used in the fatal message when
        // neither file exists. unreadable keeps the last listing error.
        const std::vector<LookAlike> lookAlikes = LookAlikes(folderPath, name, file.exists, unreadable);
        found.insert(found.end(), lookAlikes.begin(), lookAlikes.end());
        report.files.push_back(ConfigFile{file.name, file.path, file.exists, file.exists ? EncodingName(file.scan.encoding) : "",
                                          false});
        context.files.push_back(std::move(file));
    }
    const bool any = context.files[0].exists || context.files[1].exists;
    if (!any) {
        report.fatal = std::string("neither ") + MainConfigFile + " nor " + PersonalConfigFile + " in " + folderPath;
        // A listing error takes precedence: a failed listing yields no look-alikes anyway.
        if (!unreadable.empty()) report.fatal += ": the folder cannot be read (" + unreadable + ")";
        else if (!found.empty()) report.fatal += "; found instead: " + JoinFound(found);
        return false;
    }
    // A second pass, reached only when a file exists. Existing files are checked for readability,
    // and for missing ones the folder is listed again to warn of look-alikes.
    for (const FileContext& file : context.files) {
        if (file.exists) CheckReadable(file, findings);
        if (file.exists) continue;
        std::string ignored;
        for (const LookAlike& lookAlike : LookAlikes(folderPath, file.name, false, ignored)) {
            if (lookAlike.folder) continue;  // passed over, as the plug-in does
            findings.Add(Severity::Warning, "file-name-look-alike", Location{lookAlike.name, "", "", 0},
                         "the plug-in never reads this file: " + lookAlike.why);
        }
    }
    return true;
}

void CheckLibrary(const std::string& folder, CheckReport& report, Findings& findings) {
    // FindLibrary fills the report's library entry whether or not the file is found. SortByPlace
    // later uses its name to put its problems first.
    report.library = FindLibrary(folder);
    if (report.library.exists) return;
    findings.Add(Severity::Warning, "library-missing", Location{report.library.name, "", "", 0},
                 std::string("the plug-in is not in this folder, and it reads ") + MainConfigFile + " and " +
                     PersonalConfigFile + " only from the folder it is loaded from: copy Quickseek.dll into this "
                     "folder (Tidewire's plug-in folder)");
}

// The two warnings are independent, so one file can get both: a UTF-8 byte order mark, and a later
// line that is UTF-8 text.
void CheckEncodings(const CheckContext& context, Findings& findings) {
    const std::string fix = "save the file as ANSI, or as Unicode (which Notepad calls UTF-16 LE)";
    const std::string ansi = "ANSI (" + AnsiCodePageName() + ")";
    for (const FileContext& file : context.files) {
        if (!file.exists) continue;
        const ScannedFile& scan = file.scan;
        if (scan.ignoredMark == IgnoredMark::Utf8) {
            const std::string lost = scan.headerBehindMark.empty()
                                         ? std::string()
                                         : ", so the header [" + scan.headerBehindMark + "] there is lost and its keys "
                                           "belong to no section";
            findings.Add(Severity::Warning, "utf8-byte-order-mark", Location{file.name, scan.headerBehindMark, "", 1},
                         "the file is saved as UTF-8 with a byte order mark, which Windows does not recognise: it reads "
                         "the file as " + ansi + ", the mark's three bytes stick to line 1" + lost +
                             ", and accented letters come out garbled; " + fix);
        }
        // A firstUtf8Line of 0 means no UTF-8 line was found, since lines count from 1.
        if (scan.firstUtf8Line > 0) {
            std::string lacking;
            const std::string meant = MeantText(scan.firstUtf8Text, &lacking);
            // The reason from MeantText is wrapped in its clause only when the code page lacked a
            // character.
            if (!lacking.empty()) lacking = " (" + lacking + ", so no encoding of the file brings it to the plug-in)";
            findings.Add(Severity::Warning, "utf8-without-mark", file.AtLine(scan.firstUtf8Line),
                         "the file is saved as UTF-8, but the plug-in reads it as " + ansi + ": here " + Quoted(meant) +
                             lacking + " is read as " + Quoted(scan.firstUtf8Text) +
                             ", so titles show such letters garbled and patterns and addresses get those bytes; " + fix);
        }
    }
}

}  // namespace qs::check
