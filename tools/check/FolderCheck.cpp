// Runs the check: bad input first (a folder that is none, files that cannot be read or are no
// text, see FolderFiles), then the plug-in's load per language, then the rules. Problems found
// in several languages alike are reported once.
#include "tools/check/FolderCheck.h"

#include <algorithm>
#include <map>

#include "config/EntryReader.h"
#include "config/IniFile.h"
#include "config/LoadObserver.h"
#include "config/Load.h"
#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "identity/PluginName.h"
#include "state/PluginBase.h"
#include "tools/check/ButtonAnalysis.h"
#include "tools/check/CheckContext.h"
#include "tools/check/CheckerSystem.h"
#include "tools/check/CodePageCoverage.h"
#include "tools/check/EntryAnalysis.h"
#include "tools/check/FolderFiles.h"
#include "tools/check/OptionsAnalysis.h"
#include "tools/check/ReadingCopies.h"
#include "tools/check/SectionRules.h"
#include "tools/check/TryRun.h"
#include "tools/check/Wording.h"

namespace qs::check {

namespace {

// The languages to check: those asked for, read as the plug-in reads a host's code; else every
// language the files name, and fr.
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

// The display name the host gets in a language, by the plug-in's own rule, and the key that
// gave it.
void FindDisplayName(const CheckContext& context, LanguageReport& report, Findings& findings) {
    const FileContext& main = context.files[0];
    const PluginNameReading reading = ReadPluginName(main.path, [&report] { return report.code; });
    report.displayName = reading.name;
    report.displayNameOrigin = Origin{Origin::BuiltIn, {}};
    if (reading.key.empty() || !ReadKeyText(IniFile(main.path), DescriptionSection, reading.key).present) return;
    report.displayNameOrigin = Origin{Origin::Key, main.Where(DescriptionSection, reading.key)};
    if (!reading.name.empty()) return;
    report.displayName.reset();
    findings.Add(Severity::Warning, "empty-display-name", report.displayNameOrigin.where,
                 reading.key + " is empty: the host gets no name for the plug-in in language " + report.code,
                 {report.code});
}

// "fr_TITLE and fr_URL".
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) text += (i == 0 ? "" : " and ") + keys[i];
    return text;
}

constexpr const EntryKey& NavigatorRow = EntryKeyOf(&TCurrentEntry::Navigator);

// Whether the entry of the section would not open an address in the language: its key, or
// else the option as it stands after the file, is off. Read through the plug-in's own entry
// reader, as the load would read it if the section gave an entry.
bool NavigatorOff(const std::string& section, const FileContext& file, const std::string& language,
                  const std::vector<OptionsAfterFile>& options) {
    const OptionsAfterFile* after = OptionsAfter(options, file.name);
    const bool byDefault = EntryDefault<bool>(NavigatorRow, after ? after->values : TPluginOptions());
    const IniFile ini(file.path);
    return !EntryReader(ini, language).ReadBool(section, NavigatorRow.field, byDefault);
}

// The languages the files name but the check left out (--lang) in which the section gives an
// entry, read as the load reads a title and a URL.
std::vector<std::string> LanguagesLeftOutShowing(const std::string& section, const FileContext& file,
                                                 const CheckContext& context) {
    std::vector<std::string> showing;
    const IniFile ini(file.path);
    for (const std::string& language : LanguagesInFiles(context)) {
        if (std::find(context.languages.begin(), context.languages.end(), language) != context.languages.end()) continue;
        const EntryReader reader(ini, language);
        if (!reader.ReadText(section, EntryKeyOf(&TCurrentEntry::Title).field, "").empty() &&
            !reader.ReadText(section, EntryKeyOf(&TCurrentEntry::Url).field, "").empty())
            showing.push_back(language);
    }
    return showing;
}

// A search entry's section that gives no entry: an error when it gives none in any language.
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
            const std::vector<std::string> elsewhere = LanguagesLeftOutShowing(refused.front()->section, *file, context);
            if (!elsewhere.empty()) {
                for (const SectionOutcome* outcome : refused)
                    report.passedSections.push_back(PassedSection{section, outcome->reason, {outcome->language}});
                findings.Add(Severity::Note, "entry-in-some-languages", refused.front()->missing,
                             "[" + section.section + "] gives no item in the languages checked, but shows in an "
                             "interface in " + JoinLanguages(elsewhere) + " (by its keys of " +
                                 (elsewhere.size() == 1 ? "that language" : "those languages") + ")");
                continue;
            }
            // The French keys serve every language: their account says what to write.
            const auto french = std::find_if(refused.begin(), refused.end(),
                                             [](const SectionOutcome* outcome) { return outcome->language == FallbackLanguage; });
            const SectionOutcome& shown = **(french != refused.end() ? french : refused.begin());
            std::string reason = shown.reason;
            if (all.size() > 1) reason += ", in any language checked";
            // Keys without a language prefix are the likeliest cause.
            const ScannedSection* scanned = file->scan.Find(refused.front()->section);
            std::string bare;
            for (const EntryKey& key : EntryKeys)
                if (key.required && scanned && scanned->Find(key.field))
                    bare += (bare.empty() ? "" : " and ") + std::string(key.field);
            if (!bare.empty()) reason = "its " + bare + " keys have no language prefix, so they are never read; " + reason;
            if (shown.noUrl && NavigatorOff(shown.section, *file, shown.language, report.options))
                reason += std::string("; an entry that only copies (") + NavigatorRow.field +
                          " off) still needs a URL, such as " +
                          EntryReader::FallbackKey(EntryKeyOf(&TCurrentEntry::Url).field) + "=%1";
            report.passedSections.push_back(PassedSection{section, reason, {}});
            findings.Add(Severity::Error, "no-entry", shown.missing,
                         "[" + section.section + "] gives no entry: " + reason);
            continue;
        }
        std::vector<std::string> giving;
        for (const SectionOutcome* outcome : all)
            if (outcome->accepted) giving.push_back(outcome->language);
        // The French keys are the fallback of every language: without them, only the languages
        // with keys of their own get the item. An entry meant for those languages works there,
        // so one note says where it shows and how to show it everywhere.
        const auto french = std::find_if(refused.begin(), refused.end(),
                                         [](const SectionOutcome* outcome) { return outcome->language == FallbackLanguage; });
        for (const SectionOutcome* outcome : refused)
            report.passedSections.push_back(PassedSection{section, outcome->reason, {outcome->language}});
        // A French title or URL written, but empty: the entry was meant for every language.
        const ScannedSection* scanned = file->scan.Find(refused.front()->section);
        const bool frenchWritten = french != refused.end() && scanned != nullptr &&
                                   std::any_of((*french)->missingKeys.begin(), (*french)->missingKeys.end(),
                                               [&](const std::string& key) { return scanned->Find(key) != nullptr; });
        if (french != refused.end() && !frenchWritten) {
            findings.Add(Severity::Note, "entry-in-some-languages", (*french)->missing,
                         "[" + section.section + "] shows only in an interface in " + JoinLanguages(giving) +
                             " (by its keys of " + (giving.size() == 1 ? "that language" : "those languages") +
                             "); every other language gets no item, since the French keys, which serve every language "
                             "without keys of its own, give " + (*french)->reason + ". To show it in every language, "
                             "write " + JoinKeys((*french)->missingKeys));
            continue;
        }
        for (const SectionOutcome* outcome : refused) {
            std::string reason = outcome->reason;
            if (outcome->language == FallbackLanguage)
                reason += "; every language without keys of its own gets no item either, only " +
                          JoinLanguages(giving) + " does: write " + JoinKeys(outcome->missingKeys) +
                          ", which serve every language without keys of its own";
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
        if (file.empty() || file == library) return std::size_t(0);
        const auto named = std::find(std::begin(ConfigFileNames), std::end(ConfigFileNames), file);
        return std::size_t(1) + (named - std::begin(ConfigFileNames));
    };
    std::stable_sort(diagnostics.begin(), diagnostics.end(), [&](const Diagnostic& a, const Diagnostic& b) {
        const std::size_t fileA = fileOrder(a.where.file), fileB = fileOrder(b.where.file);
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
    CheckCodePageCoverage(context, findings);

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
        if (request.selection) analysis.report.tries = TryEntries(request.selection, analysis.report.entries);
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
                     Location{context.files[0].exists ? MainConfigFile : PersonalConfigFile, "", "", 0},
                     "the configuration gives no search entry in any language checked: the plug-in's menu stays empty "
                     "and its shortcut does nothing; add a section such as [" + std::string(EntrySectionPrefix) +
                         "WEB] with " + EntryReader::FallbackKey(EntryKeyOf(&TCurrentEntry::Title).field) + "=Web and " +
                         EntryReader::FallbackKey(EntryKeyOf(&TCurrentEntry::Url).field) +
                         "=https://duckduckgo.com/?q=%1");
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
