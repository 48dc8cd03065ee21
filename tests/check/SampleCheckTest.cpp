// The checker's account of the sample configuration: clean, the menu the host gets in each
// language, where the values came from, and what a pick of each item does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PluginFolder.h"
#include "tests/support/SampleConfiguration.h"
#include "tools/check/FolderCheck.h"
#include "tools/check/ReportWriters.h"
#include "tools/check/Wording.h"

namespace {

using qs::check::CheckReport;
using qs::check::Origin;

// The sample beside the plug-in library, as a user installs it; made once for every test.
const std::string& SampleFolder() {
    static const qs_test::PluginFolder folder;
    static const bool copied = (folder.CopyFrom(qs_test::SourceFile("examples")), true);
    (void)copied;
    return folder.Path();
}

CheckReport CheckSample(std::vector<std::string> languages = {},
                        std::optional<std::string> selection = std::nullopt) {
    return qs::check::CheckFolder({SampleFolder(), std::move(languages), std::move(selection)});
}

std::vector<std::string> Titles(const qs::check::LanguageReport& language) {
    std::vector<std::string> titles;
    for (const auto& entry : language.entries) titles.push_back(entry.stored.Title.Str());
    return titles;
}

TEST(SampleCheck, IsCleanWithTheMenuOfEachLanguage) {
    const CheckReport report = CheckSample();
    EXPECT_EQ(report.fatal, "");
    // Saved so that every code page reads the same characters (the tests under Wine read the
    // sample on other code pages too).
    ASSERT_EQ(report.files.size(), 2u);
    for (const qs::check::ConfigFile& file : report.files) EXPECT_EQ(file.encoding, "UTF-16 LE") << file.name;
    EXPECT_TRUE(report.diagnostics.empty()) << report.diagnostics.front().message;
    EXPECT_EQ(report.ExitCode(), 0);
    ASSERT_EQ(report.languages.size(), 2u);
    EXPECT_EQ(report.languages[0].code, "en");
    EXPECT_EQ(Titles(report.languages[0]), qs_test::sample::EnglishMenu);
    EXPECT_EQ(report.languages[1].code, "fr");
    EXPECT_EQ(Titles(report.languages[1]), qs_test::sample::FrenchMenu);
    EXPECT_EQ(report.languages[0].displayName, "Quickseek web search");
}

TEST(SampleCheck, TellsWhereEachValueCameFrom) {
    const CheckReport report = CheckSample({"en"});
    ASSERT_EQ(report.options.size(), 2u);
    // After the personal file: SHORTCUT is its own, the rest from Quickseek.ini.
    const qs::check::OptionsAfterFile& last = report.options[1];
    EXPECT_EQ(last.OriginOf(qs::OptionKeyOf(&qs::TPluginOptions::Shortcut)).where.file, "Quickseek_MY.ini");
    EXPECT_EQ(last.OriginOf(qs::OptionKeyOf(&qs::TPluginOptions::Clipboard)).where.file, "Quickseek.ini");
    EXPECT_EQ(last.OriginOf(qs::OptionKeyOf(&qs::TPluginOptions::Encode)).where.file, "Quickseek.ini");
    EXPECT_EQ(last.shortcutCode, qs_test::sample::ShortcutCode);
    EXPECT_FALSE(last.values.Clipboard);

    const auto& entries = report.languages.at(0).entries;
    ASSERT_EQ(entries.size(), qs_test::sample::EnglishMenu.size());
    const qs::check::EntryReport& web = entries[0];
    EXPECT_EQ(web.OriginOf(&qs::TCurrentEntry::Title).kind, Origin::Key);
    EXPECT_EQ(web.OriginOf(&qs::TCurrentEntry::Title).where.key, "en_TITLE");
    EXPECT_EQ(web.OriginOf(&qs::TCurrentEntry::Url).kind, Origin::FallbackKey);
    EXPECT_EQ(web.OriginOf(&qs::TCurrentEntry::Url).where.key, "fr_URL");
    EXPECT_EQ(web.OriginOf(&qs::TCurrentEntry::Encode).kind, Origin::Option);
    EXPECT_EQ(web.OriginOf(&qs::TCurrentEntry::Encode).where.key, "ENCODE");
    EXPECT_EQ(web.OriginOf(&qs::TCurrentEntry::RegExp).kind, Origin::Empty);
    // Only the entry made for it copies the selection, by its own key; the others keep the
    // option of Quickseek.ini, the personal entry too.
    EXPECT_EQ(entries[7].OriginOf(&qs::TCurrentEntry::Clipboard).kind, Origin::FallbackKey);
    EXPECT_TRUE(entries[7].stored.Clipboard);
    EXPECT_EQ(entries[8].OriginOf(&qs::TCurrentEntry::Clipboard).where.file, "Quickseek.ini");
    EXPECT_FALSE(entries[8].stored.Clipboard);
    EXPECT_EQ(entries[0].OriginOf(&qs::TCurrentEntry::Clipboard).where.file, "Quickseek.ini");
    EXPECT_FALSE(entries[0].stored.Clipboard);
    EXPECT_EQ(entries[7].OriginOf(&qs::TCurrentEntry::Navigator).kind, Origin::FallbackKey);
}

// Both reports show an entry by the schema's rows: each field's value as the menu gets it,
// with its origin, so that a key added to the schema reaches them.
TEST(SampleCheck, ReportsEveryFieldOfAnEntryByTheSchema) {
    const CheckReport report = CheckSample({"en"});
    const std::string text = qs::check::WriteText(report);
    const std::string json = qs::check::WriteJson(report);
    EXPECT_NE(text.find("       title      \"Search the web\"  "), std::string::npos) << text;
    EXPECT_NE(json.find("\"title\":{\"value\":\"Search the web\",\"origin\":{\"from\":\"key\""), std::string::npos)
        << json;
    for (const qs::EntryKey& key : qs::EntryKeys) {
        const std::string name = qs::check::FieldName(key);
        EXPECT_NE(text.find("\n       " + name + " "), std::string::npos) << name;
        EXPECT_NE(json.find("\"" + name + "\":{\"value\":"), std::string::npos) << name;
    }
}

TEST(SampleCheck, TriesEachPickAsThePlugInDoes) {
    for (const qs_test::sample::Pick& pick : qs_test::sample::EnglishPicks) {
        const CheckReport report = CheckSample({"en"}, pick.selection);
        const qs::check::TryItem& item = report.languages.at(0).tries.at(pick.item);
        EXPECT_EQ(item.enabled, pick.enabled) << pick.selection << " item " << pick.item;
        EXPECT_EQ(item.accepted && item.opens ? item.address : "", pick.opens) << pick.selection << " item " << pick.item;
        EXPECT_EQ(item.accepted && item.copies ? item.query : "", pick.clipboard) << pick.selection << " item " << pick.item;
    }
}

TEST(SampleCheck, NothingSelectedDisablesEveryItem) {
    const CheckReport report = CheckSample({"en"}, std::string());
    for (const qs::check::TryItem& item : report.languages.at(0).tries) {
        EXPECT_FALSE(item.enabled);
        EXPECT_FALSE(item.accepted);
        EXPECT_TRUE(item.beeps);
    }
}

}  // namespace
