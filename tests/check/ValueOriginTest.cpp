// Each value of an entry is credited to the line it came from: the entry's own key when one
// gave it, even a key whose value equals the option's, else the option's line.
#include <gtest/gtest.h>

#include <string>

#include "tests/check/DiagnosticText.h"
#include "tests/support/PluginFolder.h"
#include "config/Schema.h"
#include "tools/check/FolderCheck.h"
#include "tools/check/ReportWriters.h"
#include "tools/check/Wording.h"

namespace {

using qs::check::Origin;

TEST(ValueOrigin, AnEntryKeyEqualToTheOptionIsCreditedItsOwnLine) {
    const struct {
        // Text appended after the fixed lines; it may be empty, which leaves the option as the
        // only source.
        const char* keys;  // lines 6 and 7 of [SEARCH_A]; [OPTION] ENCODE=2 is line 2
        const char* language;
        Origin::Kind kind;
        const char* key;
        int line;
    } cases[] = {
        {"fr_ENCODE=2\n", "en", Origin::FallbackKey, "fr_ENCODE", 6},
        {"fr_ENCODE=2\n", "fr", Origin::Key, "fr_ENCODE", 6},
        {"en_ENCODE=2\n", "en", Origin::Key, "en_ENCODE", 6},
        {"en_ENCODE=2\nfr_ENCODE=2\n", "en", Origin::Key, "en_ENCODE", 6},
        {"en_ENCODE=two\nfr_ENCODE=2\n", "en", Origin::FallbackKey, "fr_ENCODE", 7},
        {"en_ENCODE=two\n", "en", Origin::Option, "ENCODE", 2},
        {"", "en", Origin::Option, "ENCODE", 2},
    };
    // Each case gets a new folder, so no case reads keys written by another.
    for (const auto& c : cases) {
        qs_test::PluginFolder folder;
        folder.Write("Quickseek.ini",
                     std::string("[OPTION]\nENCODE=2\n[SEARCH_A]\nfr_TITLE=A\nfr_URL=https://a.example/?q=%1\n") + c.keys);
        // Only the case's language is checked, so exactly one language report is expected.
        const qs::check::CheckReport report = qs::check::CheckFolder({folder.Path(), {c.language}, std::nullopt});
        const std::string context = std::string(c.keys) + " in " + c.language;
        ASSERT_EQ(report.languages.size(), 1u) << context;
        // If the entry is dropped, the diagnostics are printed to show why.
        ASSERT_EQ(report.languages[0].entries.size(), 1u) << context << Describe(report.diagnostics);
        const Origin& encode = report.languages[0].entries[0].OriginOf(&qs::TCurrentEntry::Encode);
        EXPECT_EQ(encode.kind, c.kind) << context << ": " << qs::check::DescribeOrigin(encode);
        EXPECT_EQ(encode.where.key, c.key) << context;
        EXPECT_EQ(encode.where.line, c.line) << context;
    }
}

// The options table of both reports holds every option the plug-in reads, in its order, with
// the line that set it.
TEST(ValueOrigin, EveryOptionIsReportedWithTheLineThatSetIt) {
    qs_test::PluginFolder folder;
    std::string options = "[OPTION]\n";
    // Each option gets a value of its kind: shortcuts get Alt+Q and all others get 0. This keeps
    // the option lines in the schema's order, one per line.
    for (const qs::OptionKey& option : qs::OptionKeys)
        options += std::string(option.key) + "=" + (option.kind == qs::ValueKind::Shortcut ? "Alt+Q" : "0") + "\n";
    folder.Write("Quickseek.ini", options + "[SEARCH_A]\nfr_TITLE=A\nfr_URL=https://a.example/?q=%1\n");
    const qs::check::CheckReport report = qs::check::CheckFolder({folder.Path(), {"fr"}, std::nullopt});
    ASSERT_EQ(report.options.size(), 1u);
    const std::string text = qs::check::WriteText(report);
    const std::string json = qs::check::WriteJson(report);
    // Each search resumes after the previous match, so both reports must list the options in the
    // schema's order.
    std::size_t textAt = 0, jsonAt = 0;
    for (std::size_t i = 0; i < qs::OptionKeyCount; ++i) {
        const qs::OptionKey& option = qs::OptionKeys[i];
        const Origin& origin = report.options[0].OriginOf(option);
        EXPECT_EQ(origin.kind, Origin::Key) << option.key;
        EXPECT_EQ(origin.where.line, static_cast<int>(i) + 2) << option.key;
        textAt = text.find("\n  " + std::string(option.key) + " ", textAt);
        EXPECT_NE(textAt, std::string::npos) << option.key << " in\n" << text;
        jsonAt = json.find("\"" + std::string(option.key) + "\":{\"value\":", jsonAt);
        EXPECT_NE(jsonAt, std::string::npos) << option.key << " in\n" << json;
    }
}

}  // namespace
