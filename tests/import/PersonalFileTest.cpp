// --into adds to Quickseek_MY.ini without losing a byte of it, in its own encoding, and adds
// nothing the second time.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/PluginFolder.h"
#include "tools/import/PersonalFile.h"

namespace qs::importer {
namespace {

PlannedEntry Entry(const std::string& title, const std::string& url) {
    PlannedEntry entry;
    entry.engine = entry.title = title;
    entry.titleAnsi = title;
    entry.section = "SEARCH_NEW";
    entry.url = url;
    entry.encode = 2;
    return entry;
}

std::string Utf16Le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(PersonalFile, KeepsEveryExistingByteAheadOfTheNewSections) {
    const struct {
        const char* name;
        std::string bytes;
        std::string added;  // what follows the old bytes
    } table[] = {
        {"ANSI, no line end at its end",
         "; mine\r\n[SEARCH_WIKI]\r\nfr_TITLE=Wikip\xE9" "dia\r\nfr_URL=https://fr.wikipedia.org/?q=%1",
         "\r\n\r\n[SEARCH_NEW]\r\nfr_TITLE=??????\r\nfr_URL=https://books.example/?q=%1\r\nfr_ENCODE=2\r\n"},
        {"ANSI, LF line ends", "[OPTION]\nENCODE=2\n",
         "\r\n[SEARCH_NEW]\r\nfr_TITLE=??????\r\nfr_URL=https://books.example/?q=%1\r\nfr_ENCODE=2\r\n"},
        {"UTF-16 LE", Utf16Le(u"[SEARCH_WIKI]\r\nfr_TITLE=Википедия\r\nfr_URL=https://ru.wikipedia.org/?q=%1\r\n"),
         Utf16Le(u"\r\n[SEARCH_NEW]\r\nfr_TITLE=Яндекс\r\nfr_URL=https://books.example/?q=%1\r\nfr_ENCODE=2\r\n").substr(2)},
        // UTF-8 stays UTF-8, never half of it another encoding.
        {"UTF-8 without mark", "[SEARCH_WIKI]\r\nfr_TITLE=Wikipédia\r\n",
         "\r\n[SEARCH_NEW]\r\nfr_TITLE=Яндекс\r\nfr_URL=https://books.example/?q=%1\r\nfr_ENCODE=2\r\n"},
        {"UTF-8 with mark", "\xEF\xBB\xBF[OPTION]\r\nENCODE=2\r\n",
         "\r\n[SEARCH_NEW]\r\nfr_TITLE=Яндекс\r\nfr_URL=https://books.example/?q=%1\r\nfr_ENCODE=2\r\n"},
    };
    for (const auto& row : table) {
        qs_test::PluginFolder folder(false);
        folder.Write("Quickseek_MY.ini", row.bytes);
        PluginFolder plugin;
        std::string error;
        ASSERT_TRUE(OpenPluginFolder(folder.Path(), plugin, error)) << error;
        // An ANSI file gets the title as the menu shows it; the others the title itself.
        PlannedEntry entry = Entry("??????", "https://books.example/?q=%1");
        entry.title = "Яндекс";
        const std::string bytes = AppendedBytes(plugin, {&entry});
        std::string backup;
        ASSERT_TRUE(WritePersonalFile(plugin, bytes, backup, error)) << error;

        const std::string written = qs_test::ReadFile(folder.File("Quickseek_MY.ini"));
        EXPECT_EQ(written.substr(0, row.bytes.size()), row.bytes) << row.name;
        EXPECT_EQ(written.substr(std::min(written.size(), row.bytes.size())), row.added) << row.name;
        EXPECT_EQ(qs_test::ReadFile(backup), row.bytes) << row.name;

        // A second run finds the address in the file and the section name taken.
        PluginFolder again;
        ASSERT_TRUE(OpenPluginFolder(folder.Path(), again, error)) << error;
        EXPECT_EQ(again.addresses.count("https://books.example/?q=%1"), 1u) << row.name;
        EXPECT_EQ(again.sections.count("SEARCH_NEW"), 1u) << row.name;
        EXPECT_EQ(again.encoding, plugin.encoding) << row.name;
        // Nothing of the run is left beside the file but its copy.
        std::size_t files = 0;
        for (const auto& item : std::filesystem::directory_iterator(std::filesystem::u8path(folder.Path()))) {
            (void)item;
            ++files;
        }
        EXPECT_EQ(files, 2u) << row.name;
    }
}

// A new file is UTF-16 LE with its mark, so that a title of any script is kept as it is.
TEST(PersonalFile, ANewFileIsUtf16WithItsMark) {
    qs_test::PluginFolder folder(false);
    PluginFolder plugin;
    std::string error, backup;
    ASSERT_TRUE(OpenPluginFolder(folder.Path(), plugin, error)) << error;
    EXPECT_FALSE(plugin.exists);
    PlannedEntry first = Entry("??????", "https://y.example/?q=%1");
    first.title = "Яндекс";
    PlannedEntry second = Entry("Caf\xE9", "https://c.example/?q=%1");
    second.title = "Café";
    second.section = "SEARCH_CAFE";
    ASSERT_TRUE(WritePersonalFile(plugin, AppendedBytes(plugin, {&first, &second}), backup, error)) << error;
    EXPECT_EQ(backup, "");
    EXPECT_EQ(qs_test::ReadFile(folder.File("Quickseek_MY.ini")),
              Utf16Le(u"[SEARCH_NEW]\r\nfr_TITLE=Яндекс\r\nfr_URL=https://y.example/?q=%1\r\nfr_ENCODE=2\r\n"
                      u"\r\n[SEARCH_CAFE]\r\nfr_TITLE=Café\r\nfr_URL=https://c.example/?q=%1\r\nfr_ENCODE=2\r\n"));
    PluginFolder again;
    ASSERT_TRUE(OpenPluginFolder(folder.Path(), again, error)) << error;
    EXPECT_EQ(again.encoding, PersonalEncoding::Utf16Le);
    EXPECT_EQ(again.sections.count("SEARCH_CAFE"), 1u);
}

// A UTF-8 file keeps its encoding, and the summary after the additions carries the check's
// words on it, since the plug-in reads it as the code page.
TEST(PersonalFile, TheSummaryTellsOfAUtf8File) {
    qs_test::PluginFolder folder(false);
    folder.Write("Quickseek_MY.ini", "[SEARCH_WIKI]\r\nfr_TITLE=Wikipédia\r\nfr_URL=https://fr.wikipedia.org/?q=%1\r\n");
    const std::vector<std::string> lines = CheckSummary(folder.Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Checked as quickseek-check checks it: 0 errors"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Quickseek_MY.ini: the file is saved as UTF-8"), std::string::npos) << lines[1];
    folder.Write("Quickseek_MY.ini", "[SEARCH_WIKI]\r\nfr_TITLE=Wikip\xE9" "dia\r\nfr_URL=https://fr.wikipedia.org/?q=%1\r\n");
    EXPECT_EQ(CheckSummary(folder.Path()).size(), 1u);
}

TEST(PersonalFile, SectionNamesAreUniqueIgnoringLetterCase) {
    std::set<std::string> taken = {"SEARCH_WIKIPEDIA"};
    EXPECT_EQ(UniqueSectionName("Wikipedia", taken), "SEARCH_WIKIPEDIA_2");
    EXPECT_EQ(UniqueSectionName("Wikipedia", taken), "SEARCH_WIKIPEDIA_3");
    EXPECT_EQ(UniqueSectionName("Яндекс", taken), "SEARCH_ENGINE");
    EXPECT_EQ(UniqueSectionName("Yahoo! Japan", taken), "SEARCH_YAHOO_JAPAN");
}

}  // namespace
}  // namespace qs::importer
