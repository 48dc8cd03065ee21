// The entries of one language, field by field: which key gave each value, and the values that
// the plug-in cuts, ignores or takes from elsewhere without a word.
#include "tools/check/EntryAnalysis.h"

#include <map>

#include "config/EntryReader.h"
#include "config/IniInteger.h"
#include "config/Schema.h"
#include "search/QueryEncoding.h"
#include "search/SearchRun.h"
#include "text/AsciiCase.h"
#include "tools/check/OptionsAnalysis.h"
#include "tools/check/OtherScripts.h"
#include "tools/check/PatternCheck.h"
#include "tools/check/SectionRules.h"
#include "tools/check/Suggestions.h"
#include "tools/check/Wording.h"

namespace qs::check {

namespace {

// The schema rows of the fields checked below, looked up once. PassedOverOutcome tells the URL
// apart by comparing a row's address with UrlRow, so these must stay references into EntryKeys.
constexpr const EntryKey& TitleRow = EntryKeyOf(&TCurrentEntry::Title);
constexpr const EntryKey& UrlRow = EntryKeyOf(&TCurrentEntry::Url);
constexpr const EntryKey& EncodeRow = EntryKeyOf(&TCurrentEntry::Encode);
constexpr const EntryKey& PatternRow = EntryKeyOf(&TCurrentEntry::RegExp);

// The row of a field the load read.
const EntryKey& RowOf(const EntryFieldReading& reading) { return *FindEntryKey(reading.field); }

// A key written with nothing after it counts as "empty"; a key not written at all is "absent".
std::string KeyState(const KeyText& text) { return text.present ? "empty" : "absent"; }

// Why a title or URL came out empty.
std::string WhyEmpty(const EntryFieldReading& reading) {
    // When the language's key and the fallback key are one name, only that one key is named, e.g.
    // "no <key> is written".
    if (reading.localizedKey == reading.fallbackKey) {
        return reading.fallback.present ? reading.fallbackKey + " is empty" : "no " + reading.fallbackKey + " is written";
    }
    const std::string neither = "neither " + reading.localizedKey + " nor " + reading.fallbackKey;
    // When at least one of the two is written, both states are spelled out, e.g. "(<localized> is
    // empty, <fallback> is absent)".
    if (!reading.localized.present && !reading.fallback.present) return neither + " is written";
    return neither + " has a value (" + reading.localizedKey + " is " + KeyState(reading.localized) + ", " +
           reading.fallbackKey + " is " + KeyState(reading.fallback) + ")";
}

// Checks one section the load accepted, for one language. It holds references to the recorded
// section, file, language and findings, so it lives only within one pass of AnalyzeEntries' loop.
// AnalyzeEntries calls FieldOrigin for every row, then CheckKeys, CheckTexts and CheckEncode.
// Every finding it adds carries the language.
class EntryChecker {
public:
    EntryChecker(const RecordedSection& recorded, const FileContext& file, const OptionsAfterFile* options,
                 const std::string& language, Findings& findings)
        : recorded_(recorded), file_(file), options_(options), language_(language), findings_(findings) {}

    // Points at the key that gave the value. That is the fallback key for a Fallback source, and
    // the language's own key otherwise, Neither included.
    Location KeyWhere(const EntryFieldReading& reading) const {
        const bool fromFallback = reading.source == EntryKeySource::Fallback;
        return file_.Where(recorded_.section, fromFallback ? reading.fallbackKey : reading.localizedKey);
    }

    // A field the load did not record is Empty. When neither key gave the value, a row with a
    // default option takes Option. Its location is empty when the option itself was built-in. A
    // row without an option, or a file with no options recorded after it, is Empty.
    Origin FieldOrigin(const EntryKey& key) const {
        const EntryFieldReading* reading = recorded_.Field(key.field);
        if (reading == nullptr) return Origin{Origin::Empty, {}};
        switch (reading->source) {
        case EntryKeySource::Localized: return Origin{Origin::Key, KeyWhere(*reading)};
        case EntryKeySource::Fallback: return Origin{Origin::FallbackKey, KeyWhere(*reading)};
        case EntryKeySource::Neither: break;
        }
        if (key.byDefault.IsNone() || options_ == nullptr) return Origin{Origin::Empty, {}};
        const Origin& option = options_->OriginOf(OptionKeyOf(key.byDefault));
        return Origin{Origin::Option, option.kind == Origin::BuiltIn ? Location{} : option.where};
    }

    // Keys that do not parse, and keys whose value lets the French key decide.
    void CheckKeys() {
        // Integer and switch rows get up to three findings per field: the language's key does not
        // parse, the fallback key does not parse, or a parsing language key still lost to the
        // fallback. Text rows get only the last kind.
        for (const EntryFieldReading& reading : recorded_.fields) {
            const EntryKey& key = RowOf(reading);
            const bool separateFallback = reading.localizedKey != reading.fallbackKey;
            if (key.kind != ValueKind::Text) {
                const char* const switchNote = key.kind == ValueKind::Switch ? " (a switch is written 1 or 0)" : "";
                const bool localizedParses = ParseIniInteger(reading.localized.text).has_value();
                // Values that hold a trailing comment are left out of this warning.
                if (reading.localized.present && !localizedParses && !HasComment(reading.localized)) {
                    Warn("value-not-integer", file_.Where(recorded_.section, reading.localizedKey),
                         reading.localizedKey + "=" + reading.localized.text + " is not an integer" + switchNote +
                             ", so " + (separateFallback ? reading.fallbackKey + " or " : std::string()) +
                             "the option " + reading.field + " decides" +
                             WordFix(key, reading.localizedKey, reading.localized.text));
                }
                // The fallback key is reported only when it is a separate key, the language's own
                // key did not win, and the fallback is written but does not parse.
                if (separateFallback && reading.source != EntryKeySource::Localized && reading.fallback.present &&
                    !ParseIniInteger(reading.fallback.text) && !HasComment(reading.fallback)) {
                    Warn("value-not-integer", file_.Where(recorded_.section, reading.fallbackKey),
                         reading.fallbackKey + "=" + reading.fallback.text + " is not an integer" + switchNote +
                             ", so the option " + reading.field + " decides" +
                             WordFix(key, reading.fallbackKey, reading.fallback.text));
                }
                // The language's key parsed yet the source is Fallback. Its value equals the
                // default, which the load treats as not given, so the fallback key decided.
                if (separateFallback && reading.source == EntryKeySource::Fallback && reading.localized.present &&
                    localizedParses) {
                    Warn("fallback-overrides-default-value", file_.Where(recorded_.section, reading.localizedKey),
                         reading.localizedKey + "=" + reading.localized.text +
                             " equals the value the entry takes by default, and such a value lets " +
                             reading.fallbackKey + "=" + reading.fallback.text + " decide in language " + language_);
                }
            } else if (separateFallback && reading.source == EntryKeySource::Fallback && reading.localized.present) {
                // For a text row, a language key that is present but lost to the fallback can only
                // have been empty.
                Warn("fallback-overrides-empty-value", file_.Where(recorded_.section, reading.localizedKey),
                     reading.localizedKey + " is empty, and an empty value lets " + reading.fallbackKey +
                         " decide: the entry takes " + Quoted(reading.fallback.text) + " in language " + language_);
            }
        }
    }

    // Compares the values as read with the stored record, whose texts are cut to each row's
    // capacity. The pattern is judged in its stored, cut form, which is what the selection filter
    // gets.
    void CheckTexts(const TSearchEntry& stored) {
        const TCurrentEntry& read = recorded_.entry;
        const Location title = WhereField(TitleRow), url = WhereField(UrlRow), pattern = WhereField(PatternRow);
        if (read.Title.size() > TitleRow.capacity) {
            Warn("title-cut", title,
                 "the title has " + std::to_string(read.Title.size()) + " characters; the menu shows its first " +
                     std::to_string(TitleRow.capacity) + ": " + Quoted(stored.Title.Str()));
        }
        const bool urlHasPlaceholder = read.Url.find(QueryPlaceholder) != std::string::npos;
        const bool storedHasPlaceholder = stored.Url.Str().find(QueryPlaceholder) != std::string::npos;
        // The error needs the placeholder to be in the URL as read and gone from the stored one. A
        // URL cut only after its "%1" falls to the url-cut warning instead, so a cut URL never
        // gets both.
        if (urlHasPlaceholder && !storedHasPlaceholder) {
            Error("url-lost-placeholder", url,
                  "the URL has " + std::to_string(read.Url.size()) + " characters and is cut to its first " +
                      std::to_string(UrlRow.capacity) + ", which cuts off its \"%1\": the selection never reaches the "
                      "address");
        } else if (read.Url.size() > UrlRow.capacity) {
            Warn("url-cut", url,
                 "the URL has " + std::to_string(read.Url.size()) + " characters; only its first " +
                     std::to_string(UrlRow.capacity) + " are used");
        }
        // Tested on the read URL and only for entries that open an address; copying entries may
        // leave "%1" out without a warning.
        if (!urlHasPlaceholder && read.Navigator) {
            Warn("url-without-placeholder", url,
                 "the URL has no \"%1\": the selected text is not put into the address, and every pick opens the "
                 "same address");
        }
        CheckPlaceholders(url);
        if (read.RegExp.size() > PatternRow.capacity) {
            Warn("pattern-cut", pattern,
                 "the pattern has " + std::to_string(read.RegExp.size()) + " characters; only its first " +
                     std::to_string(PatternRow.capacity) + " are used: " + Quoted(stored.RegExp.Str()));
        }
        const PatternVerdict verdict = JudgePattern(stored.RegExp.Str());
        for (const PatternProblem& problem : verdict.problems) {
            Diagnostic diagnostic;
            diagnostic.where = pattern;
            if (problem.kind == PatternProblem::Refused) {
                diagnostic.severity = Severity::Error;
                diagnostic.code = "pattern-refused";
                diagnostic.message = "the selection filter refuses this pattern, so no selection ever passes it: " +
                                     problem.reason;
            } else {
                diagnostic.severity = Severity::Warning;
                diagnostic.code = "pattern-work-budget";
                diagnostic.message = "on some selections the plug-in may stop searching before it can tell whether this pattern "
                                     "matches: " +
                                     problem.reason;
            }
            // The problem's position is zero-based and the message counts from one: a fault at
            // byte 0 reads "at character 1".
            if (problem.position) diagnostic.message += " (at character " + std::to_string(*problem.position + 1) + ")";
            diagnostic.languages = {language_};
            diagnostic.pattern = stored.RegExp.Str();
            // With no position given, the diagnostic points just past the end of the stored
            // pattern.
            diagnostic.position = problem.position.value_or(stored.RegExp.length);
            findings_.Add(std::move(diagnostic));
        }
        for (const LiteralReading& reading : verdict.literalReadings) Warn(reading.code, pattern, reading.message);
        CheckAsciiOnlyClasses(stored, verdict, pattern);
        CheckScheme(stored, url);
        CheckEncodingAgainstAddress(stored, url);
    }

    // An encoding outside EncodeNone..EncodeUtf8Url is reported at the key that gave it. A field
    // not recorded, or one no key gave, is left to the option's own check.
    void CheckEncode() {
        const EntryFieldReading* reading = recorded_.Field(EncodeRow.field);
        const std::int32_t encode = recorded_.entry.Encode;
        if (reading == nullptr || reading->source == EntryKeySource::Neither) return;  // the option's own warning
        if (encode < EncodeNone || encode > EncodeUtf8Url) {
            const bool fromFallback = reading->source == EntryKeySource::Fallback;
            Warn("encode-out-of-range", KeyWhere(*reading),
                 EncodeOutOfRange(fromFallback ? reading->fallbackKey : reading->localizedKey,
                                  (fromFallback ? reading->fallback : reading->localized).text));
        }
    }

private:
    // An entry for words of another script: its title is in that script, or its own pattern is
    // that of a language written in it.
    void CheckAsciiOnlyClasses(const TSearchEntry& stored, const PatternVerdict& verdict, const Location& pattern) {
        // ownPattern: the pattern came from the language's own key, and that key differs from the
        // fallback. The ASCII-only notes are shown only for a title holding non-Latin letters, or
        // for an own pattern in a non-Latin language.
        const EntryFieldReading* reading = recorded_.Field(PatternRow.field);
        const bool ownPattern = reading != nullptr && reading->source == EntryKeySource::Localized &&
                                reading->localizedKey != reading->fallbackKey;
        if (!HoldsNonLatinLetters(stored.Title.Str()) && !(ownPattern && IsNonLatinLanguage(language_))) return;
        for (const std::string& note : verdict.asciiOnlyNotes)
            findings_.Add(Severity::Note, "pattern-ascii-only", pattern, note, {language_});
    }

    static bool HasComment(const KeyText& text) { return TrailingCommentAt(text.text) != std::string::npos; }

    // When the written word maps to an integer for this row's use, the advice names the key and
    // that integer; otherwise nothing is appended.
    static std::string WordFix(const EntryKey& row, const std::string& key, const std::string& text) {
        const std::optional<int> meant = IntegerForWord(UseOf(row), text);
        return meant ? "; write " + key + "=" + std::to_string(*meant) : std::string();
    }

    // Only the first "%1" takes the selection: the search run's own address tells.
    void CheckPlaceholders(const Location& url) {
        // Builds the run's address from a copy of the entry as read, with "x" as the selection,
        // and counts the "%1" still in it. A URL ".../%1/%1" gives ".../x/%1": left is 1, and the
        // message reports 2.
        TCurrentEntry current = recorded_.entry;
        const std::string address = SearchAddress(current, "x");
        std::size_t left = 0;
        // Steps past each match by the placeholder's length (the array size less its terminating
        // zero).
        for (std::size_t at = address.find(QueryPlaceholder); at != std::string::npos;
             at = address.find(QueryPlaceholder, at + sizeof QueryPlaceholder - 1))
            ++left;
        // Nothing is reported when no "%1" is left over, or when the URL as read holds none at
        // all.
        if (left == 0 || recorded_.entry.Url.find(QueryPlaceholder) == std::string::npos) return;
        Warn("url-second-placeholder", url,
             "the URL holds \"%1\" " + std::to_string(left + 1) + " times, and only the first is replaced by the "
             "selection: the others reach the address as \"%1\"; keep one \"%1\"");
    }

    // The key to write an entry's encoding with: the one that gave it, or the French key.
    std::string EncodeKey() const {
        // With no field recorded, the fallback key name for the encoding row is offered.
        const EntryFieldReading* reading = recorded_.Field(EncodeRow.field);
        if (reading == nullptr) return EntryReader::FallbackKey(EncodeRow.field);
        return reading->source == EntryKeySource::Localized ? reading->localizedKey : reading->fallbackKey;
    }

    // A web address whose query the selection goes into unencoded, or whose path gets a "+"
    // for each space: the search run's own steps build both addresses.
    void CheckEncodingAgainstAddress(const TSearchEntry& stored, const Location& url) {
        if (!stored.Navigator) return;
        const std::string address = stored.Url.Str();
        const std::size_t placeholder = address.find(QueryPlaceholder);
        if (placeholder == std::string::npos) return;
        const std::string scheme = UpperAscii(address.substr(0, 8));
        if (scheme.compare(0, 7, "HTTP://") != 0 && scheme.compare(0, 8, "HTTPS://") != 0) return;
        // Built from the stored record's run fields, so both the pattern test and the address use
        // the cut values.
        TCurrentEntry current;
        current.TakeRunFields(stored);
        const std::size_t question = address.find('?');
        // The placeholder counts as in the query only when a "?" comes before it.
        const bool inQuery = question != std::string::npos && question < placeholder;
        const EntryFieldReading* reading = recorded_.Field(EncodeRow.field);
        // The finding points at the encoding key when a key gave it, otherwise at the URL.
        const Location where = reading && reading->source != EntryKeySource::Neither ? KeyWhere(*reading) : url;
        // Only selections the entry's pattern lets through matter.
        const auto passes = [&](const std::string& selection) { return PlanSearch(current, selection).accepted; };
        // Tried on real data: if the filter lets "rock & roll" through and an "&" selection lands
        // unchanged at the placeholder's offset, the selection is not encoded. Only that first
        // byte is compared.
        if (inQuery && passes("rock & roll") && SearchAddress(current, "&").compare(placeholder, 1, "&") == 0) {
            Warn("encode-none-in-query", where,
                 "with " + std::string(EncodeRow.field) + " " + std::to_string(stored.Encode) + " the selection goes into the query of this web "
                 "address as it stands, so a space, \"&\", \"#\" or \"+\" in it cuts or changes the query "
                 "(rock & roll searches for \"rock \"); write " + EncodeKey() +
                     "=2 (UTF-8, then URL-encoding, what web sites expect)");
        } else if (!inQuery && passes("new york") && SearchAddress(current, " ").compare(placeholder, 1, "+") == 0) {
            Warn("encode-plus-in-path", where,
                 "the selection stands in the path of the address (before any \"?\"), where " + std::string(EncodeRow.field) + " " +
                     std::to_string(stored.Encode) + " writes a space as \"+\", which a path keeps as a plus sign "
                     "(new york becomes new+york); write " + EncodeKey() + "=0 to leave the selection as it stands "
                     "(the browser writes a space as %20 there), or use the site's search address with \"%1\" after "
                     "a \"?\"");
        }
    }

    // With no field recorded, the section header is used as the location.
    Location WhereField(const EntryKey& key) const {
        const EntryFieldReading* reading = recorded_.Field(key.field);
        return reading ? KeyWhere(*reading) : file_.Where(recorded_.section);
    }

    // The selection stands where the address names its scheme: the selected text then decides
    // which program or protocol handler the shell starts.
    void CheckScheme(const TSearchEntry& stored, const Location& url) {
        const std::string address = stored.Url.Str();
        const std::size_t placeholder = address.find(QueryPlaceholder);
        const std::size_t colon = address.find(':');
        if (!stored.Navigator || placeholder == std::string::npos) return;
        if (placeholder != 0 && (colon == std::string::npos || placeholder > colon)) return;
        // Only the advice changes with the encoding; the warning is raised either way.
        const bool encoded = stored.Encode == EncodeUrl || stored.Encode == EncodeUtf8Url;
        Warn("selection-decides-scheme", url,
             std::string("the selected text stands before the scheme of the address (\"%1\" comes before \"://\" or "
                         "starts the URL), so the selected text chooses which program the shell starts: ") +
                 (encoded ? "even URL-encoded, a selection such as calc or ms-settings names a program or a protocol"
                          : "with no encoding, a selection such as C:\\Windows\\System32\\cmd.exe or file:///C:/ is "
                            "started or opened as it stands"));
    }

    void Warn(const char* code, Location where, std::string message) {
        findings_.Add(Severity::Warning, code, std::move(where), std::move(message), {language_});
    }
    void Error(const char* code, Location where, std::string message) {
        findings_.Add(Severity::Error, code, std::move(where), std::move(message), {language_});
    }

    const RecordedSection& recorded_;
    const FileContext& file_;
    const OptionsAfterFile* options_;
    const std::string& language_;
    Findings& findings_;
};

// For a section the load did not accept, collects which of the title and the URL came out empty. A
// field with no recorded reading is skipped. The reason reads e.g. "no title (...) and no URL
// (...)". missing points at the first missing field's fallback key.
SectionOutcome PassedOverOutcome(const RecordedSection& recorded, const FileContext& file) {
    SectionOutcome outcome;
    std::string reason;
    const struct {
        const EntryKey& key;
        const std::string& value;
        const char* name;
    } required[] = {{TitleRow, recorded.entry.Title, "title"}, {UrlRow, recorded.entry.Url, "URL"}};
    for (const auto& field : required) {
        const EntryFieldReading* reading = recorded.Field(field.key.field);
        if (reading == nullptr || !field.value.empty()) continue;
        if (&field.key == &UrlRow) outcome.noUrl = true;
        outcome.missingKeys.push_back(reading->fallbackKey);
        reason += (reason.empty() ? "no " : " and no ") + std::string(field.name) + " (" + WhyEmpty(*reading) + ")";
        if (outcome.missing.file.empty()) outcome.missing = file.Where(recorded.section, reading->fallbackKey);
    }
    outcome.reason = reason;
    return outcome;
}

}  // namespace

// Walks the entry sections recorded for one language, in load order. A section whose file is not
// in the context is skipped before it takes an ordinal.
EntryAnalysis AnalyzeEntries(const LoadRecord& record, const PluginState& state,
                             const std::vector<OptionsAfterFile>& options, const CheckContext& context,
                             Findings& findings) {
    EntryAnalysis analysis;
    analysis.report.code = record.language;
    // Counts sections per file name, passed-over ones included: the map starts each name at 0, so
    // a file's first section gets ordinal 0.
    std::map<std::string, std::size_t> ordinals;
    // Maps a stored, cut title to the index in report.entries of the first entry with it. Two
    // titles that differ only beyond the capacity therefore count as duplicates.
    std::map<std::string, std::size_t> firstWithTitle;
    for (const RecordedSection& recorded : record.entrySections) {
        const FileContext* file = context.File(recorded.path);
        if (file == nullptr) continue;
        const std::size_t ordinal = ordinals[file->name]++;
        if (!recorded.accepted) {
            SectionOutcome outcome = PassedOverOutcome(recorded, *file);
            outcome.file = file->name;
            outcome.ordinal = ordinal;
            outcome.section = recorded.section;
            outcome.language = record.language;
            analysis.outcomes.push_back(std::move(outcome));
            continue;
        }
        // An accepted section's outcome carries no reason and no missing keys.
        analysis.outcomes.push_back(SectionOutcome{file->name, ordinal, recorded.section, record.language, true, {}, {}, false, {}});

        // Defaults come from the options in force after this section's file, as listed in options.
        const OptionsAfterFile* defaults = OptionsAfter(options, file->name);
        EntryChecker checker(recorded, *file, defaults, record.language, findings);
        EntryReport entry;
        entry.position = recorded.position;
        entry.section = file->Where(recorded.section);
        // The stored record is taken at the entry's position in the state's list of search
        // entries.
        entry.stored = state.SearchEntries->at(recorded.position);
        entry.read = recorded.entry;
        // Origins are filled in before the checks run. The duplicate-title warning below relies on
        // the title's origin for its location, which is empty for an Empty origin.
        for (const EntryKey& key : EntryKeys) entry.OriginOf(key) = checker.FieldOrigin(key);
        checker.CheckKeys();
        checker.CheckTexts(entry.stored);
        checker.CheckEncode();

        const std::string title = entry.stored.Title.Str();
        const auto [first, isNew] = firstWithTitle.emplace(title, analysis.report.entries.size());
        if (!isNew) {
            const EntryReport& earlier = analysis.report.entries[first->second];
            findings.Add(Severity::Warning, "duplicate-title", entry.OriginOf(TitleRow).where,
                         "item " + std::to_string(entry.position) + " has the same title as item " +
                             std::to_string(earlier.position) + " ([" + earlier.section.section + "] of " +
                             earlier.section.file + "): the menu shows two items alike",
                         {record.language});
        }
        analysis.report.entries.push_back(std::move(entry));
    }
    return analysis;
}

}  // namespace qs::check
