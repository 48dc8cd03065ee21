// Runs the check: bad input first (a folder that is none, files that cannot be read or are no
// text), then the plug-in's load per language, then the rules. Problems found in several
// languages alike are reported once.
#include "tools/check/FolderCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "config/IniFile.h"
#include "config/IniInteger.h"
#include "config/LoadObserver.h"
#include "config/Load.h"
#include "config/PluginLocation.h"
#include "identity/BuiltInName.h"
#include "platform/ModulePath.h"
#include "platform/Profile.h"
#include "state/PluginBase.h"
#include "platform/CodePage.h"
#include "text/Utf16.h"
#include "tools/check/ButtonAnalysis.h"
#include "tools/check/CheckContext.h"
#include "tools/check/CheckerSystem.h"
#include "tools/check/EntryAnalysis.h"
#include "tools/check/OptionsAnalysis.h"
#include "tools/check/ReadingCopies.h"
#include "tools/check/SectionRules.h"
#include "tools/check/TryRun.h"
#include "tools/check/Wording.h"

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
        std::filesystem::directory_iterator entries(std::filesystem::u8path(folder), error);
        if (error) {
            unreadable = error.message();
            return found;
        }
        for (const std::filesystem::directory_entry& entry : entries) {
            const std::string file = entry.path().filename().u8string();
            std::error_code kindError;
            const bool directory = entry.is_directory(kindError);
            if (file == name) {
                if (directory) found.push_back({file, "a folder, not a file", true});
            } else if (!exists && SameName(file, name)) {
                found.push_back({file, "its letter case differs from " + name + ", and letter case counts in file "
                                 "names on this system"});
            } else if (SameName(file.substr(0, name.size() + 1), name + ".") && !directory) {
                found.push_back({file, "its name goes on after " + name + "; Windows may hide that extension: "
                                 "rename the file to " + name});
            }
        }
    } catch (...) {
        // A name the system cannot convert: no look-alike to report.
    }
    return found;
}

std::string JoinFound(const std::vector<LookAlike>& found) {
    std::string text;
    for (const LookAlike& item : found) text += (text.empty() ? "" : ", ") + item.name + " (" + item.why + ")";
    return text;
}

// The folder by its full path, without a separator at its end (a root keeps its own).
std::string FullPath(const std::string& folder) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::u8path(folder), error);
    if (error) return folder;
    full = full.lexically_normal();
    if (full.has_relative_path() && full.filename().empty()) full = full.parent_path();
    full.make_preferred();
    return full.u8string();
}

std::string EncodingName(FileEncoding encoding) {
    return encoding == FileEncoding::Utf16Le ? "UTF-16 LE" : "ANSI (" + AnsiCodePageName() + ")";
}

// The folder and its two files; false, with report.fatal set, for input the check cannot use.
bool OpenFolder(const std::string& folderPath, CheckContext& context, CheckReport& report, Findings& findings) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::u8path(folderPath);
    if (!std::filesystem::exists(folder, error)) {
        report.fatal = "no folder " + folderPath;
        return false;
    }
    if (!std::filesystem::is_directory(folder, error)) {
        report.fatal = folderPath + " is no folder: give the folder that holds Quickseek.ini";
        return false;
    }
    context.folder = folderPath;
    std::vector<LookAlike> found;
    std::string unreadable;
    for (const char* name : {MainFileName, PersonalFileName}) {
        FileContext file;
        file.name = name;
        file.path = JoinPath(folderPath, name, PathSeparator());
        file.exists = FileExists(file.path);
        std::string why;
        if (file.exists && !ScanFile(file.path, file.scan, why)) {
            report.fatal = file.path + " " + why;
            return false;
        }
        const std::vector<LookAlike> lookAlikes = LookAlikes(folderPath, name, file.exists, unreadable);
        found.insert(found.end(), lookAlikes.begin(), lookAlikes.end());
        report.files.push_back(ConfigFile{file.name, file.path, file.exists, file.exists ? EncodingName(file.scan.encoding) : "",
                                          false});
        context.files.push_back(std::move(file));
    }
    const bool any = context.files[0].exists || context.files[1].exists;
    if (!any) {
        report.fatal = "neither Quickseek.ini nor Quickseek_MY.ini in " + folderPath;
        if (!unreadable.empty()) report.fatal += ": the folder cannot be read (" + unreadable + ")";
        else if (!found.empty()) report.fatal += "; found instead: " + JoinFound(found);
        return false;
    }
    for (const FileContext& file : context.files) {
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

// Without the library beside them, the files configure nothing.
void CheckLibrary(const std::string& folder, CheckReport& report, Findings& findings) {
    report.library = FindLibrary(folder);
    if (report.library.exists) return;
    findings.Add(Severity::Warning, "library-missing", Location{report.library.name, "", "", 0},
                 "the plug-in is not in this folder, and it reads Quickseek.ini and Quickseek_MY.ini only from the "
                 "folder it is loaded from: copy Quickseek.dll into this folder (Tidewire's plug-in folder)");
}

// What the author of a UTF-8 line meant, in the ANSI code page; a character the code page lacks
// comes as the system's best fit or "?", and why goes to *lacking.
std::string MeantText(const std::string& utf8, std::string* lacking) {
    if (const std::optional<std::string> exact = Utf8ToAnsi(utf8, lacking)) return *exact;
    return Utf16ToAnsi(Utf8ToUtf16(utf8).value_or(std::u16string()));
}

// A byte order mark Windows does not honour, and UTF-8 without one: the plug-in reads both as
// ANSI, so their accented letters come out garbled.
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
        if (scan.firstUtf8Line > 0) {
            std::string lacking;
            const std::string meant = MeantText(scan.firstUtf8Text, &lacking);
            if (!lacking.empty()) lacking = " (" + lacking + ", so no encoding of the file brings it to the plug-in)";
            findings.Add(Severity::Warning, "utf8-without-mark", file.AtLine(scan.firstUtf8Line),
                         "the file is saved as UTF-8, but the plug-in reads it as " + ansi + ": here " + Quoted(meant) +
                             lacking + " is read as " + Quoted(scan.firstUtf8Text) +
                             ", so titles show such letters garbled and patterns and addresses get those bytes; " + fix);
        }
    }
}
std::vector<std::string> Languages(const CheckRequest& request, const CheckContext& context) {
    if (request.languages.empty()) return LanguagesInFiles(context);
    std::vector<std::string> languages;
    for (const std::string& requested : request.languages) {
        // As the plug-in takes the host's code: at most two characters, lower case, fr for none.
        char written[3] = {};
        requested.copy(written, 2);
        const std::string code = LanguageCodeFromHost(written);
        if (std::find(languages.begin(), languages.end(), code) == languages.end()) languages.push_back(code);
    }
    return languages;
}

// The display name the host gets in a language: the language's own key in "DESCRIPTION" of
// Quickseek.ini, or the built-in name. There is no fallback.
void FindDisplayName(const CheckContext& context, LanguageReport& report, Findings& findings) {
    const FileContext& main = context.files[0];
    report.displayName = UnscrambleName(BuiltInName);
    report.displayNameOrigin = Origin{Origin::BuiltIn, {}};
    if (!main.exists) return;
    const std::string key = report.code + "_NAME";
    const KeyText text = ReadKeyText(IniFile(main.path), "DESCRIPTION", key);
    if (!text.present) return;
    report.displayNameOrigin = Origin{Origin::Key, main.Where("DESCRIPTION", key)};
    if (!text.text.empty()) {
        report.displayName = text.text;
        return;
    }
    report.displayName.reset();
    findings.Add(Severity::Warning, "empty-display-name", report.displayNameOrigin.where,
                 key + " is empty: the host gets no name for the plug-in in language " + report.code, {report.code});
}

// "fr_TITLE and fr_URL".
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) text += (i == 0 ? "" : " and ") + keys[i];
    return text;
}

// Whether the entry of the section would not open an address: its NAVIGATOR key, or else the
// option, is off. Read through the plug-in's own reader.
bool NavigatorOff(const ScannedSection& section, const FileContext& file) {
    for (const ScannedKey& key : section.keys) {
        const std::size_t underscore = key.name.find('_');
        if (underscore == std::string::npos || !SameName(key.name.substr(underscore + 1), "NAVIGATOR")) continue;
        const KeyText text = ReadKeyText(IniFile(file.path), section.name, key.name);
        if (const std::optional<std::int32_t> value = ParseIniInteger(text.text)) return *value == 0;
    }
    return false;
}

// A "SEARCH_" section that gives no entry: an error when it gives none in any language.
void ReportPassedSections(const std::vector<SectionOutcome>& outcomes, const CheckContext& context,
                          CheckReport& report, Findings& findings) {
    std::map<std::pair<std::string, std::size_t>, std::vector<const SectionOutcome*>> bySection;
    std::vector<std::pair<std::string, std::size_t>> order;
    for (const SectionOutcome& outcome : outcomes) {
        const auto id = std::make_pair(outcome.file, outcome.ordinal);
        if (bySection[id].empty()) order.push_back(id);
        bySection[id].push_back(&outcome);
    }
    for (const auto& id : order) {
        const std::vector<const SectionOutcome*>& all = bySection[id];
        std::vector<const SectionOutcome*> refused;
        for (const SectionOutcome* outcome : all)
            if (!outcome->accepted) refused.push_back(outcome);
        if (refused.empty()) continue;
        const FileContext* file = context.File(id.first);
        const Location section = file->Where(refused.front()->section);
        if (refused.size() == all.size()) {
            // The French keys serve every language: their account says what to write.
            const auto french = std::find_if(refused.begin(), refused.end(),
                                             [](const SectionOutcome* outcome) { return outcome->language == "fr"; });
            const SectionOutcome& shown = **(french != refused.end() ? french : refused.begin());
            std::string reason = shown.reason;
            if (all.size() > 1) reason += ", in any language checked";
            // Keys without a language prefix are the likeliest cause.
            const ScannedSection* scanned = file->scan.Find(refused.front()->section);
            std::string bare;
            for (const char* key : {"TITLE", "URL"})
                if (scanned && scanned->Find(key)) bare += (bare.empty() ? "" : " and ") + std::string(key);
            if (!bare.empty()) reason = "its " + bare + " keys have no language prefix, so they are never read; " + reason;
            if (shown.noUrl && scanned && NavigatorOff(*scanned, *file))
                reason += "; an entry that only copies (NAVIGATOR off) still needs a URL, such as fr_URL=%1";
            report.passedSections.push_back(PassedSection{section, reason, {}});
            findings.Add(Severity::Error, "no-entry", shown.missing,
                         "[" + section.section + "] gives no entry: " + reason);
            continue;
        }
        std::vector<std::string> giving;
        for (const SectionOutcome* outcome : all)
            if (outcome->accepted) giving.push_back(outcome->language);
        for (const SectionOutcome* outcome : refused) {
            std::string reason = outcome->reason;
            // The French keys are the fallback of every language: without them, only the
            // languages with keys of their own get the item.
            if (outcome->language == "fr")
                reason += "; every language without keys of its own gets no item either, only " +
                          JoinLanguages(giving) + " does: write " + JoinKeys(outcome->missingKeys) +
                          ", which serve every language without keys of its own";
            report.passedSections.push_back(PassedSection{section, reason, {outcome->language}});
            findings.Add(Severity::Warning, "no-entry-in-language", outcome->missing,
                         "[" + section.section + "] gives no entry in language " + outcome->language + ": " + reason,
                         {outcome->language});
        }
    }
}

// Problems in the order of the files, then of their lines; those of no file, or of the
// library, first.
void SortByPlace(std::vector<Diagnostic>& diagnostics, const std::string& library) {
    const auto fileOrder = [&library](const std::string& file) {
        if (file.empty() || file == library) return 0;
        if (file == MainFileName) return 1;
        if (file == PersonalFileName) return 2;
        return 3;
    };
    std::stable_sort(diagnostics.begin(), diagnostics.end(), [&](const Diagnostic& a, const Diagnostic& b) {
        const int fileA = fileOrder(a.where.file), fileB = fileOrder(b.where.file);
        if (fileA != fileB) return fileA < fileB;
        return a.where.line < b.where.line;
    });
}

bool SameProblem(const Diagnostic& a, const Diagnostic& b) {
    return a.severity == b.severity && a.code == b.code && a.where.file == b.where.file &&
           a.where.section == b.where.section && a.where.key == b.where.key && a.where.line == b.where.line &&
           a.message == b.message;
}

// One diagnostic for a problem found alike in several languages; those found in every
// language checked name none in particular.
std::vector<Diagnostic> MergeLanguages(std::vector<Diagnostic> diagnostics, const std::vector<std::string>& languages) {
    std::vector<Diagnostic> merged;
    for (Diagnostic& diagnostic : diagnostics) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Diagnostic& d) { return SameProblem(d, diagnostic); });
        if (same == merged.end()) {
            merged.push_back(std::move(diagnostic));
            continue;
        }
        for (const std::string& language : diagnostic.languages)
            if (std::find(same->languages.begin(), same->languages.end(), language) == same->languages.end())
                same->languages.push_back(language);
    }
    for (Diagnostic& diagnostic : merged) {
        std::sort(diagnostic.languages.begin(), diagnostic.languages.end());
        if (diagnostic.languages.size() == languages.size() && languages.size() > 0) diagnostic.languages.clear();
    }
    return merged;
}

// The plug-in's load per language over the opened folder, and every rule over what it read.
void Check(const CheckRequest& request, CheckContext& context, CheckReport& report, Findings& findings) {
    context.languages = Languages(request, context);
    CheckEncodings(context, findings);

    std::vector<SectionOutcome> outcomes;
    for (const std::string& language : context.languages) {
        ResetState();
        PluginState& state = State();
        const LoadRecord record = RecordLoad(state, context.folder, language);
        if (report.options.empty()) {
            report.options = AnalyzeOptions(record, context, findings);
            CheckSections(context, record, findings, report.passedSections);
        }
        EntryAnalysis analysis = AnalyzeEntries(record, state, report.options, context, findings);
        FindDisplayName(context, analysis.report, findings);
        if (request.selection) analysis.report.tries = TryEntries(request.selection);
        outcomes.insert(outcomes.end(), analysis.outcomes.begin(), analysis.outcomes.end());
        report.languages.push_back(std::move(analysis.report));
    }
    ResetState();
    ReportPassedSections(outcomes, context, report, findings);
    report.buttons = AnalyzeButtons(context, findings);
    const bool noEntry = std::all_of(report.languages.begin(), report.languages.end(),
                                     [](const LanguageReport& language) { return language.entries.empty(); });
    if (noEntry) {
        findings.Add(Severity::Warning, "no-search-entry",
                     Location{context.files[0].exists ? MainFileName : PersonalFileName, "", "", 0},
                     "the configuration gives no search entry in any language checked: the plug-in's menu stays empty "
                     "and its shortcut does nothing; add a section such as [SEARCH_WEB] with fr_TITLE=Web and "
                     "fr_URL=https://duckduckgo.com/?q=%1");
    }
    report.diagnostics = MergeLanguages(findings.Take(), context.languages);
    SortByPlace(report.diagnostics, report.library.name);
}

}  // namespace

CheckReport CheckFolder(const CheckRequest& request) {
    CheckReport report;
    report.tried = request.selection;
    try {
        report.folder = FullPath(request.folder);
        report.wine = WineVersion();
        CheckContext context;
        Findings findings;
        if (!OpenFolder(report.folder, context, report, findings)) return report;
        CheckLibrary(report.folder, report, findings);
        ReadingCopies copies;
        if (!report.wine.empty() && copies.Make(context)) {
            for (std::size_t i = 0; i < report.files.size(); ++i)
                report.files[i].readAsWindowsDoes = context.files[i].scan.ignoredMark == IgnoredMark::Utf8;
        }
        Check(request, context, report, findings);
    } catch (const std::exception& failure) {
        // Such as a name the system cannot convert.
        report = CheckReport();
        report.folder = request.folder;
        report.fatal = "cannot check " + request.folder + ": " + failure.what();
    }
    return report;
}

}  // namespace qs::check
