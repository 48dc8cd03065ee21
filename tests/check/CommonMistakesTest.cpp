// The mistakes users make most, each in a small configuration of its own under
// tests/data/check: each must get its message with its file, line, section, key and the fix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "shortcut/MyShortcut.h"
#include "tests/support/PluginFolder.h"
#include "tests/check/DiagnosticText.h"
#include "tools/check/FolderCheck.h"
#include "tools/check/ReportWriters.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using qs::check::CheckFolder;
using qs::check::CheckReport;
using qs::check::Diagnostic;
using qs::check::Severity;

struct Mistake {
    const char* folder;  // under tests/data/check
    Severity severity;
    const char* code;
    int line;
    const char* section;
    const char* key;
    std::string fix;  // a part of the message: the rule or the text to write
};

std::string ShortcutOf(qs::TShortcutCode code) { return "SHORTCUT=" + qs::FormatShortcut(code); }

const std::vector<Mistake>& Mistakes() {
    static const std::vector<Mistake> mistakes = {
        {"utf8-without-mark", Severity::Warning, "utf8-without-mark", 5, "SEARCH_WIKI", "fr_TITLE",
         "save the file as ANSI, or as Unicode (which Notepad calls UTF-16 LE)"},
        {"utf8-with-mark", Severity::Warning, "utf8-byte-order-mark", 1, "SEARCH_WIKI", "",
         "the header [SEARCH_WIKI] there is lost"},
        {"header-without-bracket", Severity::Error, "header-without-bracket", 4, "SEARCH_WEB", "",
         "write [SEARCH_WEB]"},
        {"comment-after-value", Severity::Warning, "comment-after-value", 7, "SEARCH_WEB", "fr_URL",
         "only whole lines are comments"},
        {"comment-after-value", Severity::Warning, "comment-after-value", 3, "OPTION", "NAVIGATOR",
         "write NAVIGATOR=1"},
        {"second-placeholder", Severity::Warning, "url-second-placeholder", 6, "SEARCH_BOTH", "fr_URL",
         "only the first is replaced"},
        {"pattern-escape", Severity::Warning, "pattern-literal-escape", 7, "SEARCH_WORD", "fr_REGEXP",
         "looks for \"p{L}\""},
        {"pattern-escape", Severity::Warning, "pattern-literal-escape", 12, "SEARCH_CAFE", "fr_REGEXP",
         "write \\xE9"},
        {"no-search-entry", Severity::Warning, "no-search-entry", 0, "", "", "add a section such as [SEARCH_WEB]"},
        {"encode-none-in-query", Severity::Warning, "encode-none-in-query", 4, "SEARCH_WEB", "fr_ENCODE",
         "write fr_ENCODE=2"},
        {"encode-plus-in-path", Severity::Warning, "encode-plus-in-path", 6, "SEARCH_WIKI", "fr_URL",
         "write fr_ENCODE=0"},
        {"shortcut-shift", Severity::Warning, "shortcut-names-no-key", 2, "OPTION", "SHORTCUT",
         "SHORTCUT=Ctrl+Maj+F (Shift is written Maj)"},
        {"shortcut-home", Severity::Warning, "shortcut-names-no-key", 2, "OPTION", "SHORTCUT",
         ShortcutOf(qs::ModCtrl | 0x24)},
        {"shortcut-delete", Severity::Warning, "shortcut-names-no-key", 2, "OPTION", "SHORTCUT", ShortcutOf(0x2E)},
        {"shortcut-page-up", Severity::Warning, "shortcut-names-no-key", 2, "OPTION", "SHORTCUT",
         ShortcutOf(qs::ModAlt | 0x21)},
        {"encode-word", Severity::Warning, "value-not-integer", 2, "OPTION", "ENCODE", "write ENCODE=2"},
        {"copy-without-url", Severity::Error, "no-entry", 4, "SEARCH_COPY", "fr_URL", "such as fr_URL=%1"},
        // Complete in English only: it works there, and one note says how to show it everywhere.
        {"english-keys-only", Severity::Note, "entry-in-some-languages", 4, "SEARCH_NEWS", "fr_TITLE",
         "shows only in an interface in en (by its keys of that language); every other language gets no item, "
         "since the French keys, which serve every language without keys of its own, give no title (no fr_TITLE is "
         "written) and no URL (no fr_URL is written). To show it in every language, write fr_TITLE and fr_URL"},
        {"misspelt-key", Severity::Warning, "unknown-key", 6, "SEARCH_WEB", "fr_URI", "write fr_URL"},
        {"misspelt-section", Severity::Warning, "unknown-section", 1, "OPTIONS", "", "write [OPTION]"},
    };
    return mistakes;
}

// The fixture's files beside the plug-in library, as in a plug-in folder.
CheckReport CheckFixture(const std::string& fixture) {
    qs_test::PluginFolder folder;
    folder.CopyFrom(qs_test::SourceFile("tests/data/check/" + fixture));
    return CheckFolder({folder.Path(), {}, std::nullopt});
}

class CommonMistake : public ::testing::TestWithParam<Mistake> {};

TEST_P(CommonMistake, GetsItsMessageAndFix) {
    const Mistake& mistake = GetParam();
    const CheckReport report = CheckFixture(mistake.folder);
    ASSERT_EQ(report.fatal, "");
    const Diagnostic* found = nullptr;
    for (const Diagnostic& diagnostic : report.diagnostics)
        if (diagnostic.code == mistake.code && diagnostic.where.line == mistake.line) found = &diagnostic;
    ASSERT_NE(found, nullptr) << "no " << mistake.code << " on line " << mistake.line << " among\n"
                              << Describe(report.diagnostics);
    EXPECT_EQ(found->severity, mistake.severity);
    EXPECT_EQ(found->where.file, "Quickseek.ini");
    EXPECT_EQ(found->where.section, mistake.section);
    EXPECT_EQ(found->where.key, mistake.key);
    EXPECT_NE(found->message.find(mistake.fix), std::string::npos) << found->message;
}

INSTANTIATE_TEST_SUITE_P(EachFixture, CommonMistake, ::testing::ValuesIn(Mistakes()),
                         [](const ::testing::TestParamInfo<Mistake>& mistake) {
                             std::string name;
                             for (const char* c = mistake.param.folder; *c; ++c)
                                 name += (std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
                             return name + "_line" + std::to_string(mistake.param.line);
                         });

// The keys after a header that lost its "]" are not blamed: the header's line is.
TEST(CommonMistakes, ABrokenHeaderIsBlamedAloneForItsKeys) {
    const CheckReport report = CheckFixture("header-without-bracket");
    for (const Diagnostic& diagnostic : report.diagnostics)
        EXPECT_TRUE(diagnostic.code == "header-without-bracket" || diagnostic.code == "no-search-entry")
            << Describe(report.diagnostics);
}

// An entry without URL that would only copy is told that it still needs one: whether it would
// open an address is read as the plug-in reads it, in the language checked, with the option in
// force as the default.
TEST(CommonMistakes, ACopyOnlyEntryWithoutUrlIsToldItNeedsOne) {
    const struct {
        const char* option;  // the [OPTION] section's lines
        const char* keys;    // besides fr_TITLE
        bool told;
    } cases[] = {
        {"", "fr_NAVIGATOR=0\n", true},
        {"NAVIGATOR=0\n", "", true},
        {"NAVIGATOR=0\n", "fr_NAVIGATOR=1\n", false},
        {"", "", false},
        {"", "fr_NAVIGATOR=off\n", false},
        // Another language's key: the French entry would still open an address.
        {"", "de_NAVIGATOR=0\n", false},
    };
    for (const auto& c : cases) {
        qs_test::PluginFolder folder;
        folder.Write("Quickseek.ini", std::string("[OPTION]\n") + c.option + "[SEARCH_COPY]\nfr_TITLE=Copy\n" + c.keys);
        const CheckReport report = CheckFolder({folder.Path(), {"fr"}, std::nullopt});
        const std::string context = std::string(c.option) + c.keys;
        const auto noEntry = std::find_if(report.diagnostics.begin(), report.diagnostics.end(),
                                          [](const Diagnostic& d) { return d.code == "no-entry"; });
        ASSERT_NE(noEntry, report.diagnostics.end()) << context << Describe(report.diagnostics);
        EXPECT_EQ(noEntry->message.find("still needs a URL, such as fr_URL=%1") != std::string::npos, c.told)
            << context << noEntry->message;
    }
}

// A comment after a switch's value is told once, as such, not as a value that is no integer.
TEST(CommonMistakes, ACommentAfterAValueIsNoOtherProblem) {
    const CheckReport report = CheckFixture("comment-after-value");
    for (const Diagnostic& diagnostic : report.diagnostics)
        EXPECT_EQ(diagnostic.code, "comment-after-value") << Describe(report.diagnostics);
}

// Each file says how the plug-in reads it.
TEST(CommonMistakes, EachFileSaysItsEncoding) {
    const CheckReport ansi = CheckFixture("utf8-without-mark");
    EXPECT_EQ(ansi.files.at(0).encoding, "ANSI (Windows-1252)");
    EXPECT_NE(qs::check::WriteText(ansi).find("Quickseek.ini    read as ANSI (Windows-1252)"), std::string::npos);
    EXPECT_NE(qs::check::WriteJson(ansi).find("\"encoding\":\"ANSI (Windows-1252)\""), std::string::npos);

    qs_test::PluginFolder folder;
    const std::string text = "[SEARCH_A]\r\nfr_TITLE=A\r\nfr_URL=https://a.example/?q=%1\r\n";
    std::string utf16 = "\xFF\xFE";
    for (char c : text) utf16 += std::string(1, c) + std::string(1, '\0');
    folder.Write("Quickseek.ini", utf16);
    const CheckReport wide = CheckFolder({folder.Path(), {"fr"}, std::nullopt});
    EXPECT_EQ(wide.files.at(0).encoding, "UTF-16 LE");
    EXPECT_EQ(wide.diagnostics.size(), 0u) << Describe(wide.diagnostics);
}

// The UTF-8 text shows as its author meant it and as the plug-in reads it.
TEST(CommonMistakes, Utf8WithoutMarkShowsBothReadings) {
    const CheckReport report = CheckFixture("utf8-without-mark");
    const std::string text = qs::check::WriteText(report);
    EXPECT_NE(text.find("here \"fr_TITLE=Wikipédia\" is read as \"fr_TITLE=WikipÃ©dia\""), std::string::npos) << text;
}

// What the checker found in place of a configuration file that is missing.
TEST(CommonMistakes, WhatWasFoundInsteadOfTheFile) {
    EXPECT_NE(CheckFixture("name-with-txt").fatal.find("found instead: Quickseek.ini.txt"), std::string::npos)
        << CheckFixture("name-with-txt").fatal;

    const CheckReport lowerCase = CheckFixture("name-in-lower-case");
#ifdef _WIN32
    // Letter case does not count in Windows' file names: the file is read.
    EXPECT_EQ(lowerCase.fatal, "");
#else
    EXPECT_NE(lowerCase.fatal.find("quickseek.ini (its letter case differs"), std::string::npos) << lowerCase.fatal;
#endif

    qs_test::PluginFolder folder(false);
    folder.MakeDirectory("Quickseek.ini");
    EXPECT_NE(CheckFolder({folder.Path(), {}, std::nullopt}).fatal.find("Quickseek.ini (a folder, not a file)"),
              std::string::npos);
}

TEST(CommonMistakes, AFolderThatCannotBeRead) {
#ifdef _WIN32
    GTEST_SKIP() << "folder permissions are POSIX's";
#else
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    qs_test::PluginFolder folder(false);
    folder.MakeDirectory("locked");
    const std::string locked = folder.File("locked");
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    const std::string fatal = CheckFolder({locked, {}, std::nullopt}).fatal;
    chmod(locked.c_str(), 0700);
    EXPECT_NE(fatal.find("the folder cannot be read"), std::string::npos) << fatal;
#endif
}

// Problems come in the order of the files and of their lines, whatever their severity.
TEST(CommonMistakes, ProblemsInFileAndLineOrder) {
    qs_test::PluginFolder folder;
    folder.Write("Quickseek.ini", "[OPTION]\nBEEPS=1\n[SEARCH_a]\nfr_TITLE=A\n[SEARCH_B]\nfr_TITLE=B\nfr_URL=https://b.example/\n");
    folder.Write("Quickseek_MY.ini", "[OPTIONS]\n[SEARCH_C]\nfr_TITLE=C\n");
    const CheckReport report = CheckFolder({folder.Path(), {"fr"}, std::nullopt});
    ASSERT_GE(report.diagnostics.size(), 4u) << Describe(report.diagnostics);
    const auto place = [](const Diagnostic& d) {
        const int file = d.where.file.empty() ? 0 : d.where.file == "Quickseek.ini" ? 1 : 2;
        return std::make_pair(file, d.where.line);
    };
    EXPECT_TRUE(std::is_sorted(report.diagnostics.begin(), report.diagnostics.end(),
                               [&](const Diagnostic& a, const Diagnostic& b) { return place(a) < place(b); }))
        << Describe(report.diagnostics);
}

// A character of a pattern is counted alike in the text and in the JSON.
TEST(CommonMistakes, PositionsCountedAlikeInTextAndJson) {
    qs_test::PluginFolder folder(false);
    folder.Write("Quickseek.ini", "[SEARCH_ZIP]\nfr_TITLE=Zip\nfr_URL=https://example.org/?zip=%1\nfr_REGEXP=^\\d{5$|(?:x)\n");
    const CheckReport report = CheckFolder({folder.Path(), {"fr"}, std::nullopt});
    EXPECT_NE(qs::check::WriteText(report).find("(at character 8)"), std::string::npos) << qs::check::WriteText(report);
    EXPECT_NE(qs::check::WriteJson(report).find("\"character\":8"), std::string::npos) << qs::check::WriteJson(report);
}

// --try says why an item is disabled, in the words the test host uses, naming the key, the
// section and the file that gave the pattern.
TEST(CommonMistakes, TrySaysWhyAnItemIsDisabled) {
    const std::string examples = qs_test::SourceFile("examples");
    const CheckReport refused = CheckFolder({examples, {"en"}, std::string("caf\xE9")});
    const qs::check::TryItem& isbn = refused.languages.at(0).tries.at(6);
    EXPECT_FALSE(isbn.enabled);
    EXPECT_EQ(isbn.why, "\"caf\xE9\" does not match the pattern fr_REGEXP=^(97[89]-?)?([0-9]-?){9}[0-9Xx]$ of "
                        "[SEARCH_ISBN] (Quickseek.ini)");

    const CheckReport empty = CheckFolder({examples, {"en"}, std::string()});
    EXPECT_EQ(empty.languages.at(0).tries.at(0).why, "nothing is selected");
    EXPECT_NE(qs::check::WriteText(empty).find("disabled: nothing is selected"), std::string::npos);
}

}  // namespace
