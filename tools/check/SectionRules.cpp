// Rules over the layout of the files. The profile function finds sections and keys ignoring
// letter case and takes the first of a name; the plug-in's own test on a section name, the
// prefix of the search entries, is exact.
#include "tools/check/SectionRules.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "config/Schema.h"
#include "text/AsciiCase.h"
#include "tools/check/OtherScripts.h"
#include "tools/check/Suggestions.h"

namespace qs::check {

namespace {

// The key names of the schema's rows.
template <typename Row, std::size_t Count, typename Name>
std::vector<std::string> NamesOf(const Row (&rows)[Count], Name name) {
    // One name is taken from each row of a schema table, in the table's order; Name is a callable
    // from a row to its key name.
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(name(row));
    return names;
}

// These are the key names of the options and button sections, built once at start-up from the
// schema tables.
const std::vector<std::string> OptionNames = NamesOf(OptionKeys, [](const OptionKey& row) { return row.key; });
const std::vector<std::string> ButtonNames = NamesOf(ButtonKeys, [](const qs::ButtonKey& row) { return row.key; });
const std::vector<std::string> NameFields = {DisplayNameField};
// EntryStem below drops the prefix's trailing underscores, so a prefix "SEARCH_" gives "SEARCH".
// The stem and ButtonPrefix are in capitals because they are compared with names upper-cased by
// UpperAscii.
const std::string EntryPrefix(EntrySectionPrefix);
// What a section named like a search entry's without its underscore begins with.
const std::string EntryStem = UpperAscii(EntryPrefix.substr(0, EntryPrefix.find_last_not_of('_') + 1));
const std::string ButtonPrefix = UpperAscii(ButtonSectionPrefix);

// EntryLike is a name close to an entry's that the plug-in's exact test refuses.
enum class SectionKind { Options, Description, Button, Entry, EntryLike, Unknown };

// The text must read exactly as to_string would write a 32-bit value. "12" passes, but "012",
// "+12", " 12", "12a" and "-0" fail, and an empty or overlong text makes stoll throw and gives
// false.
bool IsCanonicalNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        return used == text.size() && value >= INT32_MIN && value <= INT32_MAX && std::to_string(value) == text;
    } catch (...) {
        return false;
    }
}

// compare with a count past the end compares the shorter text, so a text shorter than the prefix
// never begins with it.
bool BeginsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The order of the tests decides the kind. Options and description come before the entry tests,
// and the exact entry test comes before the loose one, so only a name the plug-in refuses as an
// entry can be EntryLike. The button prefix is matched without regard to case, and the number must
// follow it.
SectionKind KindOf(const std::string& name) {
    const std::string upper = UpperAscii(name);
    if (SameIniName(name, OptionSection)) return SectionKind::Options;
    if (SameIniName(name, DescriptionSection)) return SectionKind::Description;
    if (IsEntrySection(name)) return SectionKind::Entry;
    if (BeginsWith(upper, EntryStem)) return SectionKind::EntryLike;
    if (BeginsWith(upper, ButtonPrefix) && IsCanonicalNumber(name.substr(ButtonPrefix.size()))) return SectionKind::Button;
    return SectionKind::Unknown;
}

// What a section name the plug-in never reads was meant to be, when that is plain: a name typed
// with letters of another script that look like Latin ones ([SЕARCH_DZEN] with a Cyrillic Е,
// [ОPTION]), or a search entry's whose first word is misspelt or in another language
// ([SEARH_WEB], [ПОИСК_GOOGLE]).
struct SectionNameGuess {
    bool entry = false;    // meant as a search entry
    std::string intended;  // the name to write
    std::string why;       // what is wrong with the name as written
};

std::optional<SectionNameGuess> GuessSectionName(const std::string& name) {
    // A name whose look-alike letters all map to ASCII is judged by its ASCII twin. [ОPTION] with
    // a Cyrillic О gives OPTION, so it is no entry and draws a warning. A twin of no known kind
    // gives no guess, and the underscore test below is then not tried.
    if (const std::optional<std::string> twin = AsciiTwin(name)) {
        const SectionKind kind = KindOf(*twin);
        if (kind == SectionKind::Unknown) return std::nullopt;
        return SectionNameGuess{kind == SectionKind::Entry || kind == SectionKind::EntryLike, *twin,
                                RetypeInLatinLayout(name)};
    }
    // From here on, the name is either ASCII or holds a letter that looks like no ASCII one. A
    // name without an underscore, or one beginning with it, has no first word to read as the
    // entry's.
    const std::size_t underscore = name.find('_');
    if (underscore == 0 || underscore == std::string::npos) return std::nullopt;
    const std::string stem = name.substr(0, underscore);
    // The entry prefix replaces the first word, so [ПОИСК_GOOGLE] gives EntryPrefix followed by
    // "GOOGLE". Only the first underscore splits, so [X_A_B] keeps "A_B".
    const std::string intended = EntryPrefix + name.substr(underscore + 1);
    const std::vector<ForeignLetter> letters = ForeignLetters(stem);
    // Only the script of the first foreign letter is named. A stem whose first foreign letter is
    // Latin, such as an accented letter, gets no guess.
    if (!letters.empty() && std::strcmp(letters[0].script, "Latin") != 0)
        return SectionNameGuess{true, intended, "here " + stem + " is written in " + letters[0].script + " letters"};
    // An ASCII stem counts only when NearestName finds the entry stem close to it, as SEARH is.
    if (letters.empty() && NearestName(stem, {EntryStem}))
        return SectionNameGuess{true, intended, "here " + stem + " is misspelt"};
    return std::nullopt;
}

// Names compare as the profile function finds them, through SameIniName.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& known) { return SameIniName(known, name); });
}


// A localized key: a prefix, "_" and one of fields. The prefix is empty for a key without one.
struct KeyParts {
    bool known = false;  // its name after the prefix is one of the fields
    std::string prefix;
    std::string field;
};

// A key that is itself a field wins before any split, so a field with an underscore in its name is
// never cut. Otherwise the first underscore splits: "fr_URL" gives "fr" and "URL", and "a_b_URL"
// gives "a" and "b_URL". A name without an underscore is unknown, with an empty prefix.
KeyParts SplitKey(const std::string& key, const std::vector<std::string>& fields) {
    if (Contains(fields, key)) return KeyParts{true, "", key};
    const std::size_t underscore = key.find('_');
    if (underscore == std::string::npos) return KeyParts{false, "", key};
    const std::string field = key.substr(underscore + 1);
    return KeyParts{Contains(fields, field), key.substr(0, underscore), field};
}

// A key name starting with ";" or "#" is a comment line.
bool IsComment(const std::string& key) { return !key.empty() && (key[0] == ';' || key[0] == '#'); }

}  // namespace

// The code must be one or two ASCII letters of either case. No list of languages is consulted, so
// "zz" passes.
bool IsLanguageCode(const std::string& code) {
    return !code.empty() && code.size() <= 2 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// A ";" counts only after a space or a tab, which is why the search starts at 1. "a;b" holds no
// comment, nor does a value starting with ";", while "x ; y" gives 2.
std::size_t TrailingCommentAt(const std::string& value) {
    for (std::size_t i = 1; i < value.size(); ++i)
        if (value[i] == ';' && (value[i - 1] == ' ' || value[i - 1] == '\t')) return i;
    return std::string::npos;
}

namespace {

// Switches count as numbers too.
bool IsNumber(ValueKind kind) { return kind == ValueKind::Integer || kind == ValueKind::Switch; }

// Whether the plug-in reads a key of that name (after its prefix) as a number or a switch.
bool IsIntegerField(const std::string& field) {
    // The first table that has the field decides, in the order options, entries, buttons; a field
    // in none of them is no number.
    for (const OptionKey& option : OptionKeys)
        if (SameIniName(field, option.key)) return IsNumber(option.kind);
    for (const EntryKey& entry : EntryKeys)
        if (SameIniName(field, entry.field)) return IsNumber(entry.kind);
    for (const qs::ButtonKey& button : ButtonKeys)
        if (SameIniName(field, button.key)) return IsNumber(button.kind);
    return false;
}

// The names the plug-in reads, for the nearest one to a misspelt section.
const std::vector<std::string> SectionNames = {OptionSection, DescriptionSection,
                                               ButtonSectionName(PlaceWithButtonByDefault)};

// The first word of a line without "=", to tell a key that lost its "=" from a remark.
std::string FirstWord(const std::string& line) { return line.substr(0, line.find_first_of(" \t:")); }

// How the keys of a section are named.
enum class KeyNaming {
    Plain,            // as they stand: OPTION, Button
    Localized,        // a language prefix, with the French key as fallback: search entries
    LocalizedAlone,   // a language prefix and no fallback: the display name
};

// One checker serves one file. It keeps references to the file, the findings and the passed
// sections, so it must not outlive them, and each of its findings names file_.name.
class SectionChecker {
public:
    SectionChecker(const FileContext& file, Findings& findings, std::vector<PassedSection>& passed)
        : file_(file), findings_(findings), passed_(passed) {}

    // Broken headers are reported for every kind of section, before its keys are checked.
    void Check(const ScannedSection& section, SectionKind kind) {
        CheckBrokenHeaders(section.keys, section.name);
        switch (kind) {
        case SectionKind::Options: CheckKeys(section, OptionNames, KeyNaming::Plain); break;
        case SectionKind::Button: CheckKeys(section, ButtonNames, KeyNaming::Plain); break;
        case SectionKind::Description:
            // After this warning, a description section outside the main file is still checked key
            // by key.
            if (file_.name != MainConfigFile) {
                Warn("description-in-personal-file", At(section),
                     std::string("a [") + DescriptionSection + "] section in " + file_.name +
                         " has no effect: the plug-in's name is read from " + MainConfigFile + " only");
            }
            CheckKeys(section, NameFields, KeyNaming::LocalizedAlone);
            break;
        case SectionKind::Entry: CheckKeys(section, EntryFields(), KeyNaming::Localized); break;
        case SectionKind::EntryLike: {
            // Upper-casing tells the two cases apart. [Search_web] begins with the prefix once in
            // capitals, so it is "not in capitals"; [SEARCHWEB] does not, so "the underscore is
            // missing".
            const std::string reason =
                "a section is a search entry only when its name begins with " + EntryPrefix +
                " exactly, in capitals and with its underscore" +
                (BeginsWith(UpperAscii(section.name), EntryPrefix) ? " (here it is not in capitals)"
                                                                   : " (here the underscore is missing)");
            findings_.Add(Severity::Error, "section-name-not-entry", At(section),
                          "[" + section.name + "] gives no entry: " + reason);
            // Sections that give no entry are also recorded in passed_, with the same reason.
            passed_.push_back(PassedSection{At(section), reason, {}});
            break;
        }
        case SectionKind::Unknown: {
            // A guess comes before the general message. An entry that was meant but is not given
            // is an error, because that entry is lost; any other section that was meant gets a
            // warning.
            if (const std::optional<SectionNameGuess> guess = GuessSectionName(section.name)) {
                if (guess->entry) {
                    const std::string reason = "a section is a search entry only when its name begins with " +
                                               EntryPrefix + " exactly, in Latin capitals and with its underscore (" +
                                               guess->why + ")";
                    findings_.Add(Severity::Error, "section-name-not-entry", At(section),
                                  "[" + section.name + "] gives no entry: " + reason + "; write [" + guess->intended + "]");
                    passed_.push_back(PassedSection{At(section), reason, {}});
                } else {
                    Warn("unknown-section", At(section),
                         "the plug-in never reads [" + section.name + "]: " + guess->why + "; write [" +
                             guess->intended + "]");
                }
                break;
            }
            // Without a guess, the message lists the names the plug-in reads and may suggest the
            // nearest of the options, description and default button names.
            std::string message = "the plug-in never reads [" + section.name + "]: it reads [" + OptionSection +
                                  "], [" + EntryPrefix + "...], [" + DescriptionSection + "] and [" +
                                  ButtonSectionPrefix + "] followed by a place number, such as [" +
                                  ButtonSectionName(PlaceWithButtonByDefault) + "]";
            if (const std::optional<std::string> nearest = NearestName(section.name, SectionNames))
                message += "; write [" + *nearest + "]";
            Warn("unknown-section", At(section), message);
            break;
        }
        }
    }

    // Keys before the first header belong to no section, and only the broken headers among them
    // are reported.
    void CheckBeforeFirstHeader(const std::vector<ScannedKey>& keys) { CheckBrokenHeaders(keys, std::string()); }

private:
    void CheckKeys(const ScannedSection& section, const std::vector<std::string>& fields, KeyNaming naming) {
        const bool localized = naming != KeyNaming::Plain;
        for (std::size_t i = 0; i < section.keys.size(); ++i) {
            const ScannedKey& key = section.keys[i];
            // The keys after a header that lost its "]" belong to that header's author, not to
            // this section: its own warning says so.
            if (key.brokenHeader) return;
            if (IsComment(key.name) || key.name.empty()) continue;
            const Location where{file_.name, section.name, key.name, key.line};
            if (!key.hasEquals) {
                const std::string word = FirstWord(key.name);
                const KeyParts parts = SplitKey(word, fields);
                if (parts.known && (!localized || !parts.prefix.empty())) {
                    Warn("key-without-equals", Location{file_.name, section.name, word, key.line},
                         "this line has no \"=\", so " + word + " gives no value");
                }
                continue;
            }
            // Find gives the first key of that name, so any later one is a duplicate: it is
            // reported and gets no other check.
            if (const ScannedKey* first = section.Find(key.name); first != &key) {
                Warn("key-written-twice", where,
                     key.name + " is written again here; the plug-in reads the first one, on line " +
                         std::to_string(first->line));
                continue;
            }
            // The name check returns early but the comment check still runs, so one key can draw
            // both warnings.
            CheckKeyName(key, where, fields, naming);
            CheckComment(key, where, fields);
        }
    }

    // "fr_URL=https://...?q=%1 ; my search": only whole lines are comments.
    void CheckComment(const ScannedKey& key, const Location& where, const std::vector<std::string>& fields) {
        const std::size_t semicolon = TrailingCommentAt(key.value);
        if (semicolon == std::string::npos) return;
        const KeyParts parts = SplitKey(key.name, fields);
        // The kept value ends at the last non-blank before the ";", so "a ; b" keeps "a". When
        // only blanks precede it, npos + 1 wraps to 0 and nothing is kept.
        const std::string kept = key.value.substr(0, key.value.find_last_not_of(" \t", semicolon - 1) + 1);
        std::string message = "only whole lines are comments: \"" + key.value.substr(semicolon) +
                              "\" is part of the value, which is therefore " + Quoted(key.value);
        // Number and switch fields get a further note, because the value with its comment is no
        // integer.
        if (parts.known && IsIntegerField(parts.field))
            message += ", no integer, so the value this key would give is not used";
        message += "; put the comment on a line of its own, beginning with \";\", and write " + key.name + "=" + kept;
        Warn("comment-after-value", where, message);
    }

    // Every broken header among the keys is reported, not only the first.
    void CheckBrokenHeaders(const std::vector<ScannedKey>& keys, const std::string& section) {
        for (const ScannedKey& key : keys) {
            if (!key.brokenHeader) continue;
            const std::string owner = section.empty() ? "to no section, and the plug-in never reads them"
                                                      : "to [" + section + "] (the plug-in reads there those it "
                                                        "does not find earlier in [" + section + "])";
            // The name the author meant: "[SEARCH_WEB" means [SEARCH_WEB].
            const std::string intended(IniName(std::string_view(key.name).substr(1)));
            // The key's name starts with the header's "[", which is dropped before IniName gives
            // the section name the finding is filed under.
            findings_.Add(Severity::Error, "header-without-bracket", Location{file_.name, intended, "", key.line},
                          "this section header has no closing \"]\", so it is no header: " + key.name +
                              " and the keys that follow, up to the next header, belong " + owner + "; write " +
                              key.name + "]");
        }
    }

    void CheckKeyName(const ScannedKey& key, const Location& where, const std::vector<std::string>& fields,
                      KeyNaming naming) {
        // Each test either returns or ends an if-else chain once it has warned, so a key gets at
        // most one warning here. The order is: a space or colon in the name after a field, then
        // look-alike letters, then the rules of the naming.
        const bool localized = naming != KeyNaming::Plain;
        const KeyParts parts = SplitKey(key.name, fields);
        // "fr_URL https://...?q=%1": the "=" of the value ends the key's name.
        const std::string word = FirstWord(key.name);
        const KeyParts wordParts = SplitKey(word, fields);
        if (!parts.known && word != key.name && wordParts.known && (!localized || !wordParts.prefix.empty())) {
            Warn("key-without-equals", Location{file_.name, where.section, word, where.line},
                 "this line has no \"=\" after " + word + ", so it gives " + word +
                     " no value: a key's name runs up to the first \"=\" of its line");
            return;
        }
        // "ru_TITLЕ" with a Cyrillic Е: the eye reads the name the plug-in asks for. A prefix in
        // another script is a language code typed in it ("ру"), whose own warning follows.
        const std::optional<std::string> twin = AsciiTwin(key.name);
        // A prefix in another script is left to the language-prefix warning below, so this test
        // covers look-alikes after an ASCII prefix or in a key without one.
        if (twin && ForeignLetters(parts.prefix).empty()) {
            const KeyParts twinParts = SplitKey(*twin, fields);
            // The twin must fit the naming: it needs a prefix in localized sections and none in
            // plain ones. In an entry, "ru_TITLЕ" gives "ru_TITLE" with prefix "ru", and is
            // reported.
            if (twinParts.known && localized != twinParts.prefix.empty()) {
                Warn("unknown-key", where,
                     key.name + " is never read: " + RetypeInLatinLayout(key.name) + " and write " + *twin);
                return;
            }
        }
        // In plain sections a known field behind a prefix, such as "en_" before an option key, is
        // as unknown as a name of no field.
        if (!localized) {
            if (!parts.known || !parts.prefix.empty()) {
                const std::optional<std::string> nearest = NearestName(key.name, fields);
                Warn("unknown-key", where,
                     key.name + " is not a key of this section, so it is never read; the keys are " + List(fields) +
                         (nearest ? "; write " + *nearest : std::string()));
            }
            return;
        }
        if (!parts.known) {
            // The suggestion keeps the key's prefix, so "fr_ULR" is answered with "fr_" and the
            // nearest field.
            const std::optional<std::string> nearest = NearestName(parts.field, fields);
            const std::string prefix = parts.prefix.empty() ? std::string() : parts.prefix + "_";
            Warn("unknown-key", where,
                 key.name + " is not a key of this section, so it is never read; the keys are a language prefix such "
                            "as fr_ or en_ followed by " + List(fields) +
                     (nearest ? "; write " + prefix + *nearest : std::string()));
        } else if (parts.prefix.empty()) {
            // Only search entries have the fallback language; the display name needs one key per
            // language.
            const bool hasFallback = naming == KeyNaming::Localized;
            Warn("key-without-language-prefix", where,
                 key.name + " has no language prefix, so it is never read: write " +
                     (hasFallback ? LanguageKey(FallbackLanguage, key.name) +
                                        " (used for every language without a key of its own) or en_" + key.name +
                                        " and so on"
                                  : "one key per language, such as en_" + key.name + " and " + LanguageKey(FallbackLanguage, key.name) +
                                        " (there is no fallback for it)"));
        } else if (!IsLanguageCode(parts.prefix)) {
            // "ру_TITLE": the code typed in the script of the language it names.
            const std::optional<std::string> code = LanguageCodeFor(parts.prefix);
            // This branch takes a prefix that is no code of one or two ASCII letters.
            // LanguageCodeFor turns a prefix typed in the code page's script into its code, and
            // the foreign letters are named; a well-formed but unknown code draws no warning here.
            const std::string letters = DescribeForeignLetters(parts.prefix);
            Warn("bad-language-prefix", where,
                 "the prefix " + Quoted(parts.prefix) + " is no language code, so " + key.name + " is never read" +
                     (letters.empty() ? std::string() : " (" + letters + ")") +
                     ": the host reports its language as two Latin letters, such as " + LanguageCodeExamples() +
                     (code ? "; write " + *code + "_" + parts.field : std::string()));
        }
    }

    static std::string List(const std::vector<std::string>& fields) {
        std::string text;
        for (const std::string& field : fields) text += (text.empty() ? "" : ", ") + field;
        return text;
    }
    // Section findings carry no key name.
    Location At(const ScannedSection& section) const { return Location{file_.name, section.name, "", section.line}; }
    void Warn(const char* code, Location where, std::string message) {
        findings_.Add(Severity::Warning, code, std::move(where), std::move(message));
    }

    const FileContext& file_;
    Findings& findings_;
    std::vector<PassedSection>& passed_;
};

// The plug-in sees the section names that fit into its list; a section beyond is never read.
void CheckListedSections(const FileContext& file, const RecordedFile& recorded, Findings& findings) {
    // listed holds the section names the plug-in read into its list, as the load recorded them.
    // The n-th named section of the scan is paired with the n-th listed name.
    const std::vector<std::string>& listed = recorded.listedSections;
    // No name at all: the file cannot be read, which its own finding says (file-unreadable).
    if (listed.empty()) return;
    std::size_t named = 0;
    for (const ScannedSection& section : file.scan.sections) {
        // Nameless sections are skipped and not counted.
        if (section.name.empty()) continue;
        const std::size_t at = named++;
        // The last name that fits is cut where the list ends: a name of no section.
        const bool cut = at + 1 == listed.size() && listed[at].size() < section.name.size() &&
                         SameIniName(listed[at], section.name.substr(0, listed[at].size()));
        // With three names listed and the third read as "SEAR", a third section [SEARCH_WEB]
        // counts as cut. The first section that is beyond the list or cut gets the error, and the
        // return leaves the sections after it unreported.
        if (at < listed.size() && !cut) continue;
        findings.Add(Severity::Error, "section-beyond-list", Location{file.name, section.name, "", section.line},
                     "the plug-in reads the names of a file's sections into a list of " +
                         std::to_string(IniSectionListSize) + " bytes, which ends before [" + section.name +
                         "]: this section and those after it are never read");
        return;
    }
}

}  // namespace

bool IsButtonSectionName(const std::string& name) { return KindOf(name) == SectionKind::Button; }

const std::vector<std::string>& EntryFields() {
    // The list is built on the first call from the entry table, and every caller shares that one
    // vector.
    static const std::vector<std::string> fields = NamesOf(EntryKeys, [](const EntryKey& row) { return row.field; });
    return fields;
}

std::vector<std::string> LanguagesInFiles(const CheckContext& context) {
    // The fallback is always in the list. Each language prefix of a known key with a value in an
    // entry or description section is added lower-cased and once. Sorting makes the list
    // alphabetical, so the fallback need not come first.
    std::vector<std::string> languages = {FallbackLanguage};
    for (const FileContext& file : context.files) {
        for (const ScannedSection& section : file.scan.sections) {
            const SectionKind kind = KindOf(section.name);
            if (kind != SectionKind::Entry && kind != SectionKind::Description) continue;
            const std::vector<std::string>& fields = kind == SectionKind::Entry ? EntryFields() : NameFields;
            for (const ScannedKey& key : section.keys) {
                const KeyParts parts = SplitKey(key.name, fields);
                if (!key.hasEquals || !parts.known || !IsLanguageCode(parts.prefix)) continue;
                const std::string language = LowerAscii(parts.prefix);
                if (std::find(languages.begin(), languages.end(), language) == languages.end())
                    languages.push_back(language);
            }
        }
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

void CheckSections(const CheckContext& context, const LoadRecord& record, Findings& findings,
                   std::vector<PassedSection>& passed) {
    for (const FileContext& file : context.files) {
        // Files that do not exist get no section checks.
        if (!file.exists) continue;
        SectionChecker checker(file, findings, passed);
        checker.CheckBeforeFirstHeader(file.scan.beforeFirstHeader);
        for (std::size_t i = 0; i < file.scan.sections.size(); ++i) {
            const ScannedSection& section = file.scan.sections[i];
            // Find gives the first section of that name, so any later one is a duplicate.
            const ScannedSection* first = file.scan.Find(section.name);
            // The nameless case is tested before the duplicate one, so every nameless section gets
            // this warning.
            if (section.name.empty()) {
                findings.Add(Severity::Warning, "unknown-section", Location{file.name, "", "", section.line},
                             "a section without a name is never read");
                continue;
            }
            // A duplicate gets only this warning; for an entry, the message adds that a second
            // entry is made from the first one's keys.
            if (first != &section) {
                const bool entry = KindOf(section.name) == SectionKind::Entry;
                findings.Add(Severity::Warning, "section-written-twice", Location{file.name, section.name, "", section.line},
                             "[" + section.name + "] is written a second time here; the plug-in reads the keys of the "
                             "first one, on line " + std::to_string(first->line) +
                                 (entry ? ", and makes a second entry alike from them" : ""));
                continue;
            }
            checker.Check(section, KindOf(section.name));
        }
        // The list check runs for each recorded file that exists and has this file's name; only
        // the file name of the path is compared.
        for (const RecordedFile& recorded : record.files)
            if (recorded.exists && FileNameOf(recorded.path) == file.name) CheckListedSections(file, recorded, findings);
    }
}

}  // namespace qs::check
