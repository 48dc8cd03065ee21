// The real library on systems of other code pages. The program runs once per locale (Wine
// takes the system's ANSI code page from it) and each test takes the rows of the code page it
// finds: a selection in that script through each encoding, a pattern that ignores letter case,
// and plug-in folders named in that script and in one the code page lacks.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/boundary/HostedPlugin.h"

namespace {

namespace fs = std::filesystem;

// Texts of a configuration and selections are bytes of the code page, written out here so
// that the test does not depend on the conversion it checks.
struct ScriptRow {
    unsigned codePage;
    const char* selection;   // in the code page
    const char* utf8Query;   // ENCODE=2: the same characters in UTF-8, URL-encoded
    const char* ansiQuery;   // ENCODE=1: the code page's bytes, URL-encoded
    const char* pattern;     // a pattern in the code page that ignores letter case
    const char* otherCase;   // a selection the pattern matches only when case is ignored
};

const ScriptRow kScripts[] = {
    // café / ^CAFÉ$
    {1252, "caf\xE9", "caf%C3%A9", "caf%E9", "(?i)^CAF\xC9$", "CAF\xC9"},
    // привет / (?i)^привет$ against ПРИВЕТ
    {1251, "\xEF\xF0\xE8\xE2\xE5\xF2", "%D0%BF%D1%80%D0%B8%D0%B2%D0%B5%D1%82", "%EF%F0%E8%E2%E5%F2",
     "(?i)^\xEF\xF0\xE8\xE2\xE5\xF2$", "\xCF\xD0\xC8\xC2\xC5\xD2"},
    // Łódź / (?i)^łódź$ against ŁÓDŹ
    {1250, "\xA3\xF3" "d\x9F", "%C5%81%C3%B3d%C5%BA", "%A3%F3d%9F", "(?i)^\xB3\xF3" "d\x9F$", "\xA3\xD3" "D\x8F"},
    // αθηνα / (?i)^αθηνα$ against ΑΘΗΝΑ
    {1253, "\xE1\xE8\xE7\xED\xE1", "%CE%B1%CE%B8%CE%B7%CE%BD%CE%B1", "%E1%E8%E7%ED%E1",
     "(?i)^\xE1\xE8\xE7\xED\xE1$", "\xC1\xC8\xC7\xCD\xC1"},
    // 東京, two double-byte characters / (?i)^東京(tokyo)?$ against 東京TOKYO
    {932, "\x93\x8C\x8B\x9E", "%E6%9D%B1%E4%BA%AC", "%93%8C%8B%9E", "(?i)^\x93\x8C\x8B\x9E(tokyo)?$",
     "\x93\x8C\x8B\x9ETOKYO"},
};

// Folder names in UTF-8, for each code page: one in its own script and one it lacks.
struct FolderRow {
    unsigned codePage;
    const char* name;
};

const FolderRow kFolders[] = {
    {1252, "Lodz"},
    {1252, "\xC5\x81\xC3\xB3" "d\xC5\xBA"},  // Łódź: Ł, ź are not in Windows-1252
    {1252, "\xE6\x97\xA5\xE6\x9C\xAC"},      // 日本
    {1251, "\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0"},  // Папка
    {1251, "\xC5\x81\xC3\xB3" "d\xC5\xBA"},
    {1250, "\xC5\x81\xC3\xB3" "d\xC5\xBA"},
    {1250, "\xE6\x97\xA5\xE6\x9C\xAC"},
    {1253, "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"},  // Αθήνα
    {1253, "\xE6\x97\xA5\xE6\x9C\xAC"},
    {932, "\xE6\x97\xA5\xE6\x9C\xAC"},
    {932, "\xE3\x82\xBD"},  // ソ: in Shift-JIS 83 5C, a second byte with the value of "\"
    {932, "\xC5\x81\xC3\xB3" "d\xC5\xBA"},
};

std::string Entry(const std::string& name, const std::string& keys) {
    return "[SEARCH_" + name + "]\nfr_TITLE=" + name + "\nfr_URL=https://example.org/?q=%1\n" + keys;
}

class OtherCodePages : public HostedPlugin {
protected:
    std::vector<ScriptRow> Scripts() const {
        std::vector<ScriptRow> rows;
        for (const ScriptRow& row : kScripts)
            if (row.codePage == GetACP()) rows.push_back(row);
        return rows;
    }
};

TEST_F(OtherCodePages, ASelectionInTheSystemsScriptReachesTheAddressAsItsOwnCharacters) {
    const std::vector<ScriptRow> rows = Scripts();
    if (rows.empty()) GTEST_SKIP() << "no rows for code page " << GetACP();
    for (const ScriptRow& row : rows) {
        const host::PluginExports& plugin =
            Start("[OPTION]\nCLIPBOARD=0\n" + Entry("UTF8", "fr_ENCODE=2\n") + Entry("BYTES", "fr_ENCODE=1\n") +
                  Entry("CASE", std::string("fr_REGEXP=") + row.pattern + "\n"));
        Host().selection = row.selection;
        EXPECT_EQ(plugin.OnClicSousMenu(0), 1);
        EXPECT_EQ(plugin.OnClicSousMenu(1), 1);
        EXPECT_EQ(Opened(2), (std::vector<std::string>{std::string("https://example.org/?q=") + row.utf8Query,
                                                       std::string("https://example.org/?q=") + row.ansiQuery}))
            << "code page " << row.codePage;
        // The pattern holds the characters in one case and matches them in the other.
        for (const char* selection : {row.selection, row.otherCase}) {
            Host().selection = selection;
            EXPECT_EQ(Describe(2).enabled, 1) << "code page " << row.codePage << ", selection " << selection;
        }
        Host().selection = "x";
        EXPECT_EQ(Describe(2).enabled, 0) << "code page " << row.codePage;
        Stop();
    }
}

TEST_F(OtherCodePages, ACaptionIsCutBeforeACharacterThatWouldNotFitWhole) {
    // On 932 the last two bytes are one character (日), which the 100-byte caption cannot hold
    // whole; on the single-byte code pages they are two characters, and the first one fits.
    const std::string title = std::string(99, 'a') + "\x93\xFA";
    Start("[SEARCH_LONG]\nfr_TITLE=" + title + "\nfr_URL=https://example.org/?q=%1\n");
    EXPECT_EQ(Describe(0).caption, GetACP() == 932 ? std::string(99, 'a') : title.substr(0, 100));
}

TEST_F(OtherCodePages, APluginFolderNamedInAnyScriptKeepsItsConfiguration) {
    bool any = false;
    for (const FolderRow& row : kFolders) {
        if (row.codePage != GetACP()) continue;
        any = true;
        const fs::path folder = fs::u8path(Folder().Path()) / fs::u8path(row.name);
        fs::create_directories(folder);
        fs::copy_file(fs::u8path(qs_test::BuiltLibraryPath()), folder / "Quickseek.dll");
        std::ofstream(folder / "Quickseek.ini", std::ios::binary)
            << "[DESCRIPTION]\nen_NAME=Named\n" << Entry("WEB", "") << Entry("MAPS", "");
        std::string error;
        const std::unique_ptr<host::PluginLibrary> library =
            host::PluginLibrary::Load(folder.u8string(), &error);
        ASSERT_TRUE(library) << error;
        library->Exports().Init(0, 0);
        char caption[256] = {};
        QsBool enabled = 0, visible = 0;
        std::vector<std::string> captions;
        for (std::int32_t item = 0; library->Exports().DefinirUnSousMenu(item, &enabled, &visible, 0, caption); ++item)
            captions.push_back(caption);
        EXPECT_EQ(captions, (std::vector<std::string>{"WEB", "MAPS"})) << "folder " << row.name;
        char name[256] = {};
        std::int32_t length = 0;
        library->Exports().NomPlugin(name, &length);
        EXPECT_STREQ(name, "Named") << "folder " << row.name;
    }
    if (!any) GTEST_SKIP() << "no rows for code page " << GetACP();
}

}  // namespace
