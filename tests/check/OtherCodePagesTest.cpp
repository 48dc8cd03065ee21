// The checker's advice on systems of other code pages. The program runs once per locale under
// Wine (the system's ANSI code page comes from it) and each test takes the rows of the code page
// it finds; natively (Windows-1252) only the rows for 1252 run. The files are UTF-16, so that
// each system reads the same characters; texts here are UTF-8, and the checker's messages,
// which are in the code page, are compared after conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "tests/check/DiagnosticText.h"
#include "tests/check/Utf16Text.h"
#include "tests/support/PluginFolder.h"
#include "tools/check/FolderCheck.h"

namespace {

using qs::check::CheckReport;
using qs::check::Diagnostic;
using qs::check::Severity;

constexpr unsigned kAny = 0;  // a row for every code page

struct Finding {
    unsigned codePage;  // kAny: every one
    const char* name;
    std::string file;   // Quickseek.ini as UTF-8 text, written as UTF-16
    Severity severity;
    const char* code;
    const char* section;  // UTF-8
    const char* key;      // UTF-8
    std::string said;     // a part of the message, UTF-8
};

const std::string Url = "fr_URL=https://example.org/?q=%1\n";

const std::vector<Finding>& Findings() {
    static const std::vector<Finding> findings = {
        // Names in another script: the letter named with its code point, the name to write.
        {1251, "key-with-cyrillic-letter", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "ru_TITLЕ=Поиск\n", Severity::Warning,
         "unknown-key", "SEARCH_A", "ru_TITLЕ",
         "the Е in ru_TITLЕ is Cyrillic U+0415; type it in a Latin layout and write ru_TITLE"},
        {1253, "key-with-greek-letter", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "el_TΙTLE=Αναζήτηση\n", Severity::Warning,
         "unknown-key", "SEARCH_A", "el_TΙTLE",
         "the Ι in el_TΙTLE is Greek U+0399; type it in a Latin layout and write el_TITLE"},
        {1251, "section-with-cyrillic-letter", "[SЕARCH_DZEN]\nfr_TITLE=Дзен\n" + Url, Severity::Error,
         "section-name-not-entry", "SЕARCH_DZEN", "",
         "(the Е in SЕARCH_DZEN is Cyrillic U+0415; type it in a Latin layout); write [SEARCH_DZEN]"},
        {1251, "section-in-cyrillic", "[ПОИСК_GOOGLE]\nfr_TITLE=Google\n" + Url, Severity::Error,
         "section-name-not-entry", "ПОИСК_GOOGLE", "",
         "(here ПОИСК is written in Cyrillic letters); write [SEARCH_GOOGLE]"},
        {1253, "section-in-greek", "[ΑΝΑΖΗΤΗΣΗ_GOOGLE]\nfr_TITLE=Google\n" + Url, Severity::Error,
         "section-name-not-entry", "ΑΝΑΖΗΤΗΣΗ_GOOGLE", "", "write [SEARCH_GOOGLE]"},
        {932, "section-in-full-width-letters", "[ＳＥＡＲＣＨ_WEB]\nfr_TITLE=Web\n" + Url, Severity::Error,
         "section-name-not-entry", "ＳＥＡＲＣＨ_WEB", "", "full-width U+FF33"},
        {1251, "option-section-with-cyrillic-letter", "[ОPTION]\nBEEP=0\n", Severity::Warning, "unknown-section",
         "ОPTION", "", "the О in ОPTION is Cyrillic U+041E; type it in a Latin layout; write [OPTION]"},
        {kAny, "misspelt-entry-section", "[SEARH_WEB]\nfr_TITLE=Web\n" + Url, Severity::Error,
         "section-name-not-entry", "SEARH_WEB", "", "(here SEARH is misspelt); write [SEARCH_WEB]"},
        {1251, "language-code-in-cyrillic", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "ру_TITLE=Поиск\n", Severity::Warning,
         "bad-language-prefix", "SEARCH_A", "ру_TITLE", "such as ru for Russian, uk for Ukrainian, bg for Bulgarian, "
         "en for English; write ru_TITLE"},
        {1253, "language-code-in-greek", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "ελ_TITLE=Αναζήτηση\n", Severity::Warning,
         "bad-language-prefix", "SEARCH_A", "ελ_TITLE", "such as el for Greek, en for English; write el_TITLE"},
        // What the code page cannot show.
        {1251, "title-outside-code-page", "[SEARCH_A]\nfr_TITLE=Straße ✓ café\n" + Url, Severity::Warning,
         "character-outside-code-page", "SEARCH_A", "fr_TITLE",
         "(U+00DF, U+2713 and U+00E9), and the plug-in gets the text in Windows-1251: the menu shows \"Stra?e ? cafe\""},
        {1253, "title-outside-code-page", "[SEARCH_A]\nfr_TITLE=Straße café\n" + Url, Severity::Warning,
         "character-outside-code-page", "SEARCH_A", "fr_TITLE", "the menu shows \"Stra?e cafe\""},
        {1251, "accents-outside-code-page", "[SEARCH_A]\nfr_TITLE=Café\n" + Url, Severity::Note,
         "character-outside-code-page", "SEARCH_A", "fr_TITLE", "the menu shows \"Cafe\" (the closest letters"},
        {1251, "address-outside-code-page", "[SEARCH_A]\nfr_TITLE=A\nfr_URL=https://fr.example/Spécial?q=%1\n",
         Severity::Warning, "character-outside-code-page", "SEARCH_A", "fr_URL", "U+00E9 as %C3%A9"},
        // Pattern advice in the letters of the code page.
        {1251, "posix-class", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "fr_REGEXP=^[[:alpha:]]+$\n", Severity::Warning,
         "pattern-posix-class", "SEARCH_A", "fr_REGEXP", "write A-Za-zА-яЁё in place of [:alpha:]"},
        {1253, "posix-class", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "fr_REGEXP=^[[:upper:]]+$\n", Severity::Warning,
         "pattern-posix-class", "SEARCH_A", "fr_REGEXP", "write A-ZΆΈ-ΊΌΎΏΑ-ΡΣ-Ϋ in place of [:upper:]"},
        {1251, "unicode-script", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "fr_REGEXP=^\\p{Cyrillic}+$\n", Severity::Warning,
         "pattern-literal-escape", "SEARCH_A", "fr_REGEXP", "\\p{Cyrillic} means a letter of the Cyrillic script"},
        {1251, "unicode-script", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "fr_REGEXP=^\\p{Cyrillic}+$\n", Severity::Warning,
         "pattern-literal-escape", "SEARCH_A", "fr_REGEXP", "; write [А-яЁё]"},
        {1252, "unicode-script-outside-code-page", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "fr_REGEXP=^\\p{Cyrillic}+$\n",
         Severity::Warning, "pattern-literal-escape", "SEARCH_A", "fr_REGEXP",
         "; write nothing: Windows-1252 has no Cyrillic letters"},
        {1253, "unicode-script", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "fr_REGEXP=^\\p{Greek}+$\n", Severity::Warning,
         "pattern-literal-escape", "SEARCH_A", "fr_REGEXP", "; write [ΆΈ-ΊΌΎ-ΡΣ-ώ]"},
        {1251, "word-class-for-cyrillic-title", "[SEARCH_A]\nfr_TITLE=Слово\n" + Url + "fr_REGEXP=(?i)^\\w+$\n",
         Severity::Note, "pattern-ascii-only", "SEARCH_A", "fr_REGEXP",
         "so it never matches a Cyrillic letter, which this entry's language or title is written in; write "
         "[0-9_A-Za-zА-яЁё] in place of \\w"},
        {1253, "range-for-greek-language", "[SEARCH_A]\nfr_TITLE=A\n" + Url + "el_REGEXP=^[a-z]+$\n", Severity::Note,
         "pattern-ascii-only", "SEARCH_A", "el_REGEXP", "[a-z] holds the ASCII letters only"},
        {1251, "boundary-for-cyrillic-title", "[SEARCH_A]\nfr_TITLE=Слово\n" + Url + "fr_REGEXP=\\bслово\\b\n",
         Severity::Note, "pattern-ascii-only", "SEARCH_A", "fr_REGEXP", "anchor the whole selection with ^ and $"},
        // One language: a note that says where the entry shows and how to show it everywhere.
        {kAny, "entry-in-one-language", "[SEARCH_A]\nru_TITLE=A\nru_URL=https://example.org/?q=%1\n", Severity::Note,
         "entry-in-some-languages", "SEARCH_A", "fr_TITLE",
         "shows only in an interface in ru (by its keys of that language); every other language gets no item"},
    };
    return findings;
}

bool ForThisCodePage(unsigned codePage) { return codePage == kAny || codePage == qs::AnsiCodePage(); }

CheckReport CheckFile(const std::string& bytes, std::vector<std::string> languages = {}) {
    qs_test::PluginFolder folder;
    folder.Write("Quickseek.ini", bytes);
    return qs::check::CheckFolder({folder.Path(), std::move(languages), std::nullopt});
}

std::string Utf8(const std::string& text) { return qs::AnsiToUtf8(text); }

std::string DescribeUtf8(const std::vector<Diagnostic>& diagnostics) { return Utf8(Describe(diagnostics)); }

TEST(OtherCodePages, EachFindingNamesWhatTheCodePageMakesOfTheFile) {
    bool any = false;
    for (const Finding& finding : Findings()) {
        if (!ForThisCodePage(finding.codePage)) continue;
        any = true;
        SCOPED_TRACE(finding.name);
        const CheckReport report = CheckFile(Utf16File(finding.file));
        ASSERT_EQ(report.fatal, "");
        const Diagnostic* found = nullptr;
        for (const Diagnostic& diagnostic : report.diagnostics)
            if (diagnostic.code == finding.code && Utf8(diagnostic.message).find(finding.said) != std::string::npos)
                found = &diagnostic;
        ASSERT_NE(found, nullptr) << "no " << finding.code << " saying " << finding.said << " among\n"
                                  << DescribeUtf8(report.diagnostics);
        EXPECT_EQ(found->severity, finding.severity);
        EXPECT_EQ(Utf8(found->where.section), finding.section);
        EXPECT_EQ(Utf8(found->where.key), finding.key);
    }
    if (!any) GTEST_SKIP() << "no rows for code page " << qs::AnsiCodePage();
}

// An entry complete in one language costs one note, and the exit status stays 0, also when the
// check leaves that language out.
TEST(OtherCodePages, AnEntryInOneLanguageIsNoFault) {
    const std::string file =
        Utf16File("[SEARCH_WEB]\nfr_TITLE=Web\n" + Url + "[SEARCH_A]\nru_TITLE=A\nru_URL=https://a.example/?q=%1\n");
    for (const std::vector<std::string>& languages : {std::vector<std::string>{}, std::vector<std::string>{"en"}}) {
        const CheckReport report = CheckFile(file, languages);
        ASSERT_EQ(report.diagnostics.size(), 1u) << DescribeUtf8(report.diagnostics);
        EXPECT_EQ(report.diagnostics[0].severity, Severity::Note);
        EXPECT_NE(report.diagnostics[0].message.find("in an interface in ru (by its keys of that language)"), std::string::npos);
        EXPECT_EQ(report.ExitCode(), 0);
    }
}

// Names and texts in Latin letters get no word about scripts or code pages, on any system.
TEST(OtherCodePages, LatinNamesAndEnglishTextsGetNoScriptNote) {
    const CheckReport report = CheckFile(Utf16File(
        "[OPTION]\nENCODE=2\n[SEARCH_WEB]\nen_TITLE=Web\nen_URL=https://example.org/?q=%1\nen_REGEXP=^\\w+\\b$\n"
        "fr_TITLE=Toile\nfr_URL=https://example.org/?q=%1\n"));
    EXPECT_TRUE(report.diagnostics.empty()) << DescribeUtf8(report.diagnostics);
}

// An ANSI file written in another code page: bytes the system's code page does not define, and
// words that read as a mix of two scripts.
TEST(OtherCodePages, AnAnsiFileOfAnotherCodePageIsNamed) {
    struct Row {
        unsigned codePage;
        const char* bytes;
        const char* code;
    };
    const Row rows[] = {
        {1251, "[SEARCH_A]\nfr_TITLE=Encyclop\xE9" "die\nfr_URL=https://example.org/?q=%1\n", "words-mix-scripts"},
        {1251, "[SEARCH_A]\nfr_TITLE=A\x98" "B\nfr_URL=https://example.org/?q=%1\n", "byte-outside-code-page"},
        {1253, "[SEARCH_A]\nfr_TITLE=A\xD2" "B\nfr_URL=https://example.org/?q=%1\n", "byte-outside-code-page"},
        {1252, "[SEARCH_A]\nfr_TITLE=A\x81" "B\nfr_URL=https://example.org/?q=%1\n", "byte-outside-code-page"},
        {932, "[SEARCH_A]\nfr_TITLE=A\x80" "B\nfr_URL=https://example.org/?q=%1\n", "byte-outside-code-page"},
    };
    bool any = false;
    for (const Row& row : rows) {
        if (!ForThisCodePage(row.codePage)) continue;
        any = true;
        const CheckReport report = CheckFile(row.bytes);
        bool found = false;
        for (const Diagnostic& diagnostic : report.diagnostics)
            found = found || (diagnostic.code == row.code && diagnostic.where.key == "fr_TITLE");
        EXPECT_TRUE(found) << row.code << " in\n" << DescribeUtf8(report.diagnostics);
    }
    if (!any) GTEST_SKIP() << "no rows for code page " << qs::AnsiCodePage();
}

}  // namespace
