// Each kind of mistake, made once in the sample configuration (or in a small file of its own),
// must give a problem that names its file, section, key and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/PluginFolder.h"
#include "tests/check/DiagnosticText.h"
#include "tests/check/Utf16Text.h"
#include "text/Utf16.h"
#include "tools/check/FolderCheck.h"

namespace {

using qs::check::Diagnostic;
using qs::check::Severity;

// Matched by content against each row's file, and expected as the file a problem names, so it must
// be the name exactly as written to the folder.
const char* const Main = "Quickseek.ini";
const char* const Personal = "Quickseek_MY.ini";

// One row edits one sample file, checks both sample files together, and expects one problem with
// this code in this section. The name becomes the test's name, so rows need distinct names even
// when they make the same edit.
struct Mistake {
    const char* name;
    const char* file;     // the file edited
    // Only the first place is replaced; when nothing is found the test fails but goes on with the
    // text unchanged. An appended `replace` is put after a newline, so it starts a line of its
    // own.
    std::string find;     // replaced by `replace` at its first place; empty: `replace` is appended
    std::string replace;
    Severity severity;
    const char* code;
    const char* section;
    std::string key;
    // Only the start of that line is needed; it may run over a newline to tell apart lines that
    // begin alike. For example, "en_TITLE=Search the web\nen_URL" matches only where the next line
    // starts with en_URL.
    std::string line;     // text of the line the problem must point at, in the edited file
};

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// Edit looks for these lines word for word in the samples.
const std::string WebUrl = "fr_URL=https://duckduckgo.com/?q=%1";
const std::string IsbnPattern = "fr_REGEXP=^(97[89]-?)?([0-9]-?){9}[0-9Xx]$";

// The lengths pass the limits by little. For example, "Search " twenty times is 140 characters
// against 100, and "[0-9]" 52 times is 260 against 255. In the URL cut before its %1, the value is
// 24 characters of address, then 256 of "a=b&", then "q=%1", so %1 starts at character 282, beyond
// 255.
const Mistake Mistakes[] = {
    {"switch written as a word", Main, "NAVIGATOR=1", "NAVIGATOR=true", Severity::Warning, "value-not-integer",
     "OPTION", "NAVIGATOR", "NAVIGATOR=true"},
    {"encoding written as a word", Main, "ENCODE=2", "ENCODE=two", Severity::Warning, "value-not-integer", "OPTION",
     "ENCODE", "ENCODE=two"},
    {"option encoding out of range", Main, "ENCODE=2", "ENCODE=3", Severity::Warning, "encode-out-of-range",
     "OPTION", "ENCODE", "ENCODE=3"},
    {"entry switch written as a word", Main, "fr_NAVIGATOR=0", "fr_NAVIGATOR=off", Severity::Warning,
     "value-not-integer", "SEARCH_COPY", "fr_NAVIGATOR", "fr_NAVIGATOR=off"},
    {"entry encoding out of range", Main, "[SEARCH_MAPS]", "[SEARCH_MAPS]\nfr_ENCODE=7", Severity::Warning,
     "encode-out-of-range", "SEARCH_MAPS", "fr_ENCODE", "fr_ENCODE=7"},
    {"shortcut naming no key", Personal, "SHORTCUT=Ctrl+Alt+F10", "SHORTCUT=Ctrl+Alt+Fx", Severity::Warning,
     "shortcut-names-no-key", "OPTION", "SHORTCUT", "SHORTCUT=Ctrl+Alt+Fx"},
    {"shortcut that a later file replaces", Main, "SHORTCUT=Ctrl+F10", "SHORTCUT=Ctrl+Fx", Severity::Warning,
     "shortcut-names-no-key", "OPTION", "SHORTCUT", "SHORTCUT=Ctrl+Fx"},
    {"shortcut with spaces", Personal, "SHORTCUT=Ctrl+Alt+F10", "SHORTCUT=Ctrl + F10", Severity::Warning,
     "shortcut-names-no-key", "OPTION", "SHORTCUT", "SHORTCUT=Ctrl + F10"},
    {"title beyond 100 characters", Main, "en_TITLE=Search the web", "en_TITLE=" + Repeat("Search ", 20),
     Severity::Warning, "title-cut", "SEARCH_WEB", "en_TITLE", "en_TITLE="},
    {"URL beyond 255 characters", Main, WebUrl, WebUrl + "&t=" + Repeat("a", 260), Severity::Warning, "url-cut",
     "SEARCH_WEB", "fr_URL", "fr_URL="},
    {"URL cut before its %1", Main, WebUrl, "fr_URL=https://duckduckgo.com/?" + Repeat("a=b&", 64) + "q=%1",
     Severity::Error, "url-lost-placeholder", "SEARCH_WEB", "fr_URL", "fr_URL="},
    {"URL without %1", Main, WebUrl, "fr_URL=https://duckduckgo.com/", Severity::Warning, "url-without-placeholder",
     "SEARCH_WEB", "fr_URL", "fr_URL="},
    {"pattern beyond 255 characters", Main, IsbnPattern, "fr_REGEXP=" + Repeat("[0-9]", 52), Severity::Warning,
     "pattern-cut", "SEARCH_ISBN", "fr_REGEXP", "fr_REGEXP=[0-9]"},
    {"pattern the filter refuses", Main, IsbnPattern, "fr_REGEXP=^(97[89]-?)?([0-9]-?{9}[0-9Xx]$", Severity::Error,
     "pattern-refused", "SEARCH_ISBN", "fr_REGEXP", "fr_REGEXP=^(97[89]-?)?([0-9]-?{9}"},
    {"pattern left to the work budget by its back-references", Main, IsbnPattern, "fr_REGEXP=^((\\w+) )+\\2$",
     Severity::Warning, "pattern-work-budget", "SEARCH_ISBN", "fr_REGEXP", "fr_REGEXP=^((\\w+) )+"},
    {"selection as the whole address", Main, "[SEARCH_CODE]",
     "[SEARCH_RUN]\nfr_TITLE=Run\nfr_URL=%1\nfr_ENCODE=0\n[SEARCH_CODE]", Severity::Warning,
     "selection-decides-scheme", "SEARCH_RUN", "fr_URL", "fr_URL=%1"},
    {"selection before the scheme", Main, "[SEARCH_CODE]",
     "[SEARCH_PROTOCOL]\nfr_TITLE=Protocol\nfr_URL=%1://example.org/\n[SEARCH_CODE]", Severity::Warning,
     "selection-decides-scheme", "SEARCH_PROTOCOL", "fr_URL", "fr_URL=%1://"},
    {"description in the personal file", Personal, "", "[DESCRIPTION]\nen_NAME=Mine\n", Severity::Warning,
     "description-in-personal-file", "DESCRIPTION", "", "[DESCRIPTION]"},
    {"button keys in one file only", Main, "", "[Button2]\niLieu=0\n", Severity::Warning, "button-keys-not-read",
     "Button2", "iLieu", "iLieu=0"},
    {"button switch written as a word", Main, "", "[Button1]\niLieu=yes\n", Severity::Warning, "value-not-integer",
     "Button1", "iLieu", "iLieu=yes"},
    {"two entries with one title", Main, "en_TITLE=Dictionary", "en_TITLE=Search the web", Severity::Warning,
     "duplicate-title", "SEARCH_DICTIONARY", "en_TITLE", "en_TITLE=Search the web\nen_URL"},
    {"section name in lower case", Main, "[SEARCH_MAPS]", "[search_maps]", Severity::Error, "section-name-not-entry",
     "search_maps", "", "[search_maps]"},
    {"section name in mixed case", Main, "[SEARCH_MAPS]", "[Search_Maps]", Severity::Error, "section-name-not-entry",
     "Search_Maps", "", "[Search_Maps]"},
    {"section name without underscore", Main, "[SEARCH_MAPS]", "[SEARCHMAPS]", Severity::Error,
     "section-name-not-entry", "SEARCHMAPS", "", "[SEARCHMAPS]"},
    {"keys without language prefix", Main, "", "[SEARCH_NEWS]\nTITLE=News\nURL=https://news.example/?q=%1\n",
     Severity::Error, "no-entry", "SEARCH_NEWS", "fr_TITLE", "[SEARCH_NEWS]"},
    {"a key without language prefix", Main, "", "[SEARCH_NEWS]\nTITLE=News\nURL=https://news.example/?q=%1\n",
     Severity::Warning, "key-without-language-prefix", "SEARCH_NEWS", "URL", "URL=https://news"},
    {"an empty French title", Main, "fr_TITLE=Rechercher sur le web", "fr_TITLE=", Severity::Warning,
     "no-entry-in-language", "SEARCH_WEB", "fr_TITLE", "fr_TITLE="},
    {"English keys only", Main, "", "[SEARCH_NEWS]\nen_TITLE=News\nen_URL=https://news.example/?q=%1\n",
     Severity::Note, "entry-in-some-languages", "SEARCH_NEWS", "fr_TITLE", "[SEARCH_NEWS]"},
    {"language prefix of more than two letters", Main, "en_TITLE=Show on a map", "english_TITLE=Show on a map",
     Severity::Warning, "bad-language-prefix", "SEARCH_MAPS", "english_TITLE", "english_TITLE="},
    {"misspelt entry key", Main, "fr_URL=https://www.openstreetmap.org", "fr_URI=https://www.openstreetmap.org",
     Severity::Warning, "unknown-key", "SEARCH_MAPS", "fr_URI", "fr_URI="},
    {"misspelt option", Main, "BEEP=1", "BEEPS=1", Severity::Warning, "unknown-key", "OPTION", "BEEPS", "BEEPS=1"},
    {"misspelt section", Main, "[OPTION]", "[OPTIONS]", Severity::Warning, "unknown-section", "OPTIONS", "",
     "[OPTIONS]"},
    {"section written twice", Main, "", "[SEARCH_WEB]\nfr_TITLE=Again\n", Severity::Warning, "section-written-twice",
     "SEARCH_WEB", "", "[SEARCH_WEB]\nfr_TITLE=Again"},
    {"key written twice", Main, WebUrl, WebUrl + "\nfr_URL=https://example.org/?q=%1", Severity::Warning,
     "key-written-twice", "SEARCH_WEB", "fr_URL", "fr_URL=https://example.org"},
    {"key without equals sign", Main, WebUrl, "fr_URL https://duckduckgo.com/?q=%1", Severity::Warning,
     "key-without-equals", "SEARCH_WEB", "fr_URL", "fr_URL https"},
    {"language value equal to the default", Main, "[SEARCH_MAPS]", "[SEARCH_MAPS]\nen_ENCODE=2\nfr_ENCODE=0",
     Severity::Warning, "fallback-overrides-default-value", "SEARCH_MAPS", "en_ENCODE", "en_ENCODE=2"},
    {"empty language value", Main, IsbnPattern, "en_REGEXP=\n" + IsbnPattern, Severity::Warning,
     "fallback-overrides-empty-value", "SEARCH_ISBN", "en_REGEXP", "en_REGEXP="},
    {"empty display name", Main, "en_NAME=Quickseek web search", "en_NAME=", Severity::Warning, "empty-display-name",
     "DESCRIPTION", "en_NAME", "en_NAME="},
    {"display name without language prefix", Main, "en_NAME=Quickseek web search", "NAME=Quickseek",
     Severity::Warning, "key-without-language-prefix", "DESCRIPTION", "NAME", "NAME=Quickseek"},
};

class SampleWithMistake : public ::testing::TestWithParam<Mistake> {};

// The samples are UTF-16 LE with their byte order mark and CR LF line ends: edited as UTF-8
// with LF, written back alike.
std::string SampleText(const std::string& name) {
    // The first two bytes are skipped as the byte order mark. Each later pair is read low byte
    // first, so "A\0" gives 0x0041; an odd last byte is dropped.
    const std::string bytes = qs_test::ReadFile(qs_test::SourceFile("examples/" + name));
    std::u16string units;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              static_cast<unsigned char>(bytes[i + 1]) << 8));
    // A failed conversion gives an empty text, so Edit then reports that the sample has no line it
    // looks for.
    std::string text = qs::Utf16ToUtf8(units).value_or(std::string());
    // Removing every CR leaves LF alone at line ends, so LineOf counts lines by '\n' only.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

std::string Edit(std::string text, const Mistake& mistake) {
    // An appended section starts a line of its own even when the sample does not end in a newline.
    if (mistake.find.empty()) return text + "\n" + mistake.replace;
    const std::size_t at = text.find(mistake.find);
    if (at == std::string::npos) ADD_FAILURE() << "the sample has no " << mistake.find;
    return at == std::string::npos ? text : text.replace(at, mistake.find.size(), mistake.replace);
}

// The number of the first line that begins with `line`.
int LineOf(const std::string& text, const std::string& line) {
    const std::size_t at = ("\n" + text).find("\n" + line);
    // -1 matches no line number a problem can have, so a line text that is missing fails the
    // comparison.
    if (at == std::string::npos) return -1;
    int number = 1;
    for (std::size_t i = 0; i < at; ++i) number += text[i] == '\n';
    return number;
}

TEST_P(SampleWithMistake, NamesFileSectionKeyAndLine) {
    const Mistake& mistake = GetParam();
    qs_test::PluginFolder folder(false);
    std::string edited;
    // Both files are written every time, so a problem whose place is one file can still depend on
    // the other. Only the file the row names is edited.
    for (const char* name : {Main, Personal}) {
        std::string text = SampleText(name);
        // Comparing with std::string compares the names' characters, not the two pointers.
        if (name == std::string(mistake.file)) edited = text = Edit(text, mistake);
        folder.Write(name, Utf16File(text));
    }
    // The empty list names no language. In ProblemsOfEveryLanguageAreToldOnce, the same empty list
    // gave a report for each language the file's keys use.
    const qs::check::CheckReport report = qs::check::CheckFolder({folder.Path(), {}, std::nullopt});
    ASSERT_EQ(report.fatal, "");
    const Diagnostic* found = nullptr;
    for (const Diagnostic& diagnostic : report.diagnostics)
        if (diagnostic.code == mistake.code && diagnostic.where.section == mistake.section) found = &diagnostic;
    ASSERT_NE(found, nullptr) << "no " << mistake.code << " in [" << mistake.section << "] among\n"
                              << Describe(report.diagnostics);
    EXPECT_EQ(found->severity, mistake.severity);
    EXPECT_EQ(found->where.file, mistake.file);
    EXPECT_EQ(found->where.key, mistake.key);
    EXPECT_EQ(found->where.line, LineOf(edited, mistake.line)) << found->message;
    EXPECT_FALSE(found->message.empty());
    // An error anywhere, from this mistake or another, means 2. Otherwise the mistake's own
    // warning or note makes it 1, so the unedited samples must not give an error.
    EXPECT_EQ(report.ExitCode(), mistake.severity == Severity::Error ? 2 : report.Count(Severity::Error) ? 2 : 1);
}

// gtest takes only letters, digits and underscores in a name. Each other character becomes '_', so
// "URL cut before its %1" becomes "URL_cut_before_its__1".
INSTANTIATE_TEST_SUITE_P(EachMistake, SampleWithMistake, ::testing::ValuesIn(Mistakes),
                         [](const ::testing::TestParamInfo<Mistake>& mistake) {
                             std::string name;
                             for (const char* c = mistake.param.name; *c; ++c)
                                 name += (std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
                             return name;
                         });

TEST(Diagnostics, APatternRefusalSaysWhyAndWhere) {
    qs_test::PluginFolder folder;
    folder.Write(Main, "[SEARCH_ZIP]\nfr_TITLE=Zip\nfr_URL=https://example.org/?zip=%1\nfr_REGEXP=^\\d{5$|(?:x)\n");
    const qs::check::CheckReport report = qs::check::CheckFolder({folder.Path(), {"fr"}, std::nullopt});
    ASSERT_EQ(report.diagnostics.size(), 1u) << Describe(report.diagnostics);
    const Diagnostic& refused = report.diagnostics[0];
    EXPECT_EQ(refused.code, "pattern-refused");
    EXPECT_EQ(refused.pattern, "^\\d{5$|(?:x)");
    EXPECT_EQ(refused.position, 7u);  // "{5$" is a literal brace; "(?:" is no form of the language
    EXPECT_NE(refused.message.find("(?:"), std::string::npos) << refused.message;
}

// Every fault of a pattern, each where it lies; a repeat count beyond 65535 is none, but a
// reason for the filter to stop on the longest selections.
TEST(Diagnostics, EveryFaultOfAPatternAndNoneForLargeCounts) {
    qs_test::PluginFolder folder;
    // In "a**b[z-a]", counted from zero, the second * is at 2 and the reversed range's z is at 5.
    // The test expects these two refusals in that order.
    folder.Write(Main, "[SEARCH_A]\nfr_TITLE=A\nfr_URL=https://example.org/?a=%1\nfr_REGEXP=a**b[z-a]\n"
                       "[SEARCH_B]\nfr_TITLE=B\nfr_URL=https://example.org/?b=%1\nfr_REGEXP=^\\d{0,100000}$\n");
    const qs::check::CheckReport report = qs::check::CheckFolder({folder.Path(), {"fr"}, std::nullopt});
    // Exactly three: SEARCH_A's pattern gives two problems and SEARCH_B's gives one. The URLs each
    // hold %1, so they add none.
    ASSERT_EQ(report.diagnostics.size(), 3u) << Describe(report.diagnostics);
    EXPECT_EQ(report.diagnostics[0].code, "pattern-refused");
    EXPECT_EQ(report.diagnostics[0].where.section, "SEARCH_A");
    EXPECT_EQ(report.diagnostics[0].position, 2u);
    EXPECT_EQ(report.diagnostics[1].code, "pattern-refused");
    EXPECT_EQ(report.diagnostics[1].position, 5u);
    // Not refused; but beyond 65535 digits neither the lazy DFA nor bounded backtracking takes
    // it, and the filter may stop searching.
    EXPECT_EQ(report.diagnostics[2].code, "pattern-work-budget");
    EXPECT_EQ(report.diagnostics[2].where.section, "SEARCH_B");
}

// What the filter reads as plain characters but other pattern languages read as syntax gets a
// warning with the fix, outside comments only; a pattern the filter reads as meant, none.
TEST(Diagnostics, PatternsWrittenForOtherLanguages) {
    const struct {
        const char* pattern;
        // When this is null, the first four cases expect no problem at all whose code starts with
        // "pattern-". These are the two comment forms (?#...) and (?x) with "#", and a plain
        // \d{5}.
        const char* code;  // the one warning about the pattern; null: none
        const char* fix;
    } cases[] = {
        {"(?#\\p{L})abc", nullptr, ""},
        {"(?x)a # \\u00e9", nullptr, ""},
        {"(?#[[:digit:]])\\d{5}", nullptr, ""},
        {"^\\d{5}$", nullptr, ""},
        {"^\\p{L}+$", "pattern-literal-escape", "\\p{L} looks for \"p{L}\""},
        {"^\\p{N}+$", "pattern-literal-escape", "\\p{N} means a number in other pattern languages"},
        {"^[[:digit:]]{5}$", "pattern-posix-class", "write \\d in place of [:digit:]"},
        {"\\d\\{5\\}", "pattern-escaped-braces", "write {5}"},
        {"/^\\d{5}$/", "pattern-slashes", "write ^\\d{5}$"},
        {"/colou?r/i", "pattern-slashes", "write (?i)colou?r"},
    };
    std::string text;
    // Each case gets a section, title and URL of its own, so a problem in one section cannot be
    // taken for another's. Duplicate titles and missing placeholders are kept out this way.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        text += "[SEARCH_" + std::to_string(i) + "]\nfr_TITLE=T" + std::to_string(i) +
                "\nfr_URL=https://example.org/?q=%1\nfr_REGEXP=" + cases[i].pattern + "\n";
    }
    qs_test::PluginFolder folder;
    folder.Write(Main, text);
    const qs::check::CheckReport report = qs::check::CheckFolder({folder.Path(), {"fr"}, std::nullopt});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<const Diagnostic*> found;
        for (const Diagnostic& diagnostic : report.diagnostics) {
            // rfind with position 0 only tests the prefix. Problems with other codes in the
            // section are left out of the count.
            if (diagnostic.where.section == "SEARCH_" + std::to_string(i) && diagnostic.code.rfind("pattern-", 0) == 0)
                found.push_back(&diagnostic);
        }
        if (cases[i].code == nullptr) {
            EXPECT_TRUE(found.empty()) << cases[i].pattern << ":\n" << Describe(report.diagnostics);
            continue;
        }
        // Exactly one: a pattern written for another language must not also be refused or get a
        // second warning.
        ASSERT_EQ(found.size(), 1u) << cases[i].pattern << ":\n" << Describe(report.diagnostics);
        EXPECT_EQ(found[0]->code, cases[i].code) << cases[i].pattern;
        EXPECT_EQ(found[0]->severity, Severity::Warning) << cases[i].pattern;
        EXPECT_EQ(found[0]->where.key, "fr_REGEXP") << cases[i].pattern;
        EXPECT_NE(found[0]->message.find(cases[i].fix), std::string::npos) << found[0]->message;
    }
}

// The plug-in lists section names in 16384 bytes; the sections beyond are never read.
TEST(Diagnostics, SectionsBeyondTheListOfNames) {
    qs_test::PluginFolder folder(false);
    std::string text;
    // Starting at 100000 gives every number six digits, so each name is 23 characters long. A
    // thousand names then hold 23000 characters, more than 16384 bytes.
    for (int i = 0; i < 1000; ++i) text += "[SEARCH_" + std::to_string(100000 + i) + "_LONG_NAME]\nfr_TITLE=t\nfr_URL=u%1\n";
    folder.Write(Main, text);
    const qs::check::CheckReport report = qs::check::CheckFolder({folder.Path(), {"fr"}, std::nullopt});
    std::vector<const Diagnostic*> beyond;
    for (const Diagnostic& diagnostic : report.diagnostics)
        if (diagnostic.code == "section-beyond-list") beyond.push_back(&diagnostic);
    // Only the first section that is not read is named, not each of them.
    ASSERT_EQ(beyond.size(), 1u);
    const std::size_t seen = report.languages.at(0).entries.size();
    EXPECT_LT(seen, 1000u);
    // This holds as long as each section that is read becomes one entry. The first section left
    // out is then the one at index `seen`.
    EXPECT_EQ(beyond[0]->where.section, "SEARCH_" + std::to_string(100000 + seen) + "_LONG_NAME");
    EXPECT_EQ(report.ExitCode(), 2);
}

// A problem that each language shows alike is told once, for no language in particular; one
// that a language shows alone names it.
TEST(Diagnostics, ProblemsOfEveryLanguageAreToldOnce) {
    qs_test::PluginFolder folder(false);
    // SEARCH_A's only URL, fr_URL, lacks %1, and its en and de titles have no URL of their own, so
    // every language shows the fault. In SEARCH_B, only en_URL lacks it.
    folder.Write(Main, "[SEARCH_A]\nen_TITLE=A\nde_TITLE=A\nfr_TITLE=A\nfr_URL=https://a.example/\n"
                       "[SEARCH_B]\nfr_TITLE=B\nfr_URL=https://b.example/?q=%1\nen_URL=https://b.example/\n");
    const qs::check::CheckReport report = qs::check::CheckFolder({folder.Path(), {}, std::nullopt});
    // The languages come from the key prefixes de, en and fr, listed in alphabetical order.
    ASSERT_EQ(report.languages.size(), 3u);  // de, en, fr
    std::vector<std::vector<std::string>> languages;
    for (const Diagnostic& diagnostic : report.diagnostics)
        if (diagnostic.code == "url-without-placeholder") languages.push_back(diagnostic.languages);
    // The first problem, from SEARCH_A, names no language; the second, from SEARCH_B, names en
    // alone.
    EXPECT_EQ(languages, (std::vector<std::vector<std::string>>{{}, {"en"}}));
}

}  // namespace
