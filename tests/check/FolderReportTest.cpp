// What the report says of the folder itself: its full path, in any script; whether the plug-in
// library is beside the files, and its version; the code page the files are read in; and, for
// a file that Wine would read otherwise than Windows, Windows' reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Version.h"
#include "tests/check/DiagnosticText.h"
#include "tests/support/PluginFolder.h"
#include "tools/check/FolderCheck.h"
#include "tools/check/ReportWriters.h"

namespace {

namespace fs = std::filesystem;

using qs::check::CheckFolder;
using qs::check::CheckReport;

const std::string Entry = "[SEARCH_A]\nfr_TITLE=A\nfr_URL=https://a.example/?q=%1\n";

const qs::check::Diagnostic* Find(const CheckReport& report, const std::string& code) {
    for (const qs::check::Diagnostic& diagnostic : report.diagnostics)
        if (diagnostic.code == code) return &diagnostic;
    return nullptr;
}

TEST(FolderReport, SaysWhetherTheLibraryIsThereAndItsVersion) {
    for (const bool withLibrary : {true, false}) {
        qs_test::PluginFolder folder(withLibrary);
        folder.Write("Quickseek.ini", Entry);
        const CheckReport report = CheckFolder({folder.Path(), {"fr"}, std::nullopt});
        const std::string text = qs::check::WriteText(report);
        const std::string json = qs::check::WriteJson(report);
        EXPECT_EQ(report.library.exists, withLibrary) << text;
        const qs::check::Diagnostic* missing = Find(report, "library-missing");
        EXPECT_EQ(report.ExitCode(), withLibrary ? 0 : 1) << Describe(report.diagnostics);
        if (!withLibrary) {
            ASSERT_NE(missing, nullptr) << Describe(report.diagnostics);
            EXPECT_NE(missing->message.find("copy Quickseek.dll into this folder"), std::string::npos) << missing->message;
            EXPECT_NE(text.find("  Quickseek.dll    absent\n"), std::string::npos) << text;
            EXPECT_NE(json.find("\"library\":{\"name\":\"Quickseek.dll\""), std::string::npos) << json;
            EXPECT_NE(json.find("\"exists\":false,\"version\":null}"), std::string::npos) << json;
            continue;
        }
        const std::string name = fs::path(qs_test::BuiltLibraryPath()).filename().string();
        EXPECT_EQ(report.library.name, name);
#ifdef _WIN32
        // The version record of the DLL, which the build gives the project's version.
        EXPECT_EQ(report.library.version, QS_VERSION_TEXT);
        EXPECT_NE(text.find("  Quickseek.dll    version " QS_VERSION_TEXT "\n"), std::string::npos) << text;
        EXPECT_NE(json.find("\"exists\":true,\"version\":\"" QS_VERSION_TEXT "\"}"), std::string::npos) << json;
#else
        EXPECT_NE(text.find("  " + name + "     present\n"), std::string::npos) << text;
#endif
    }
}

// A folder given relatively, with "." and a separator at its end, or named in a script the
// code page lacks, is named by its full path.
TEST(FolderReport, NamesTheFolderByItsFullPath) {
    qs_test::PluginFolder folder;
    const std::string polish = "\xC5\x81\xC3\xB3" "d\xC5\xBA";  // Łódź
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC";    // 日本
    for (const std::string& name : {std::string("plain"), polish, japanese}) {
        const fs::path full = fs::u8path(folder.Path()) / fs::u8path(name);
        fs::create_directories(full);
        std::ofstream(full / "Quickseek.ini", std::ios::binary) << Entry;
        std::vector<std::string> given = {full.u8string()};
        // None where the temporary folder lies on another drive than the current one.
        std::error_code ignored;
        const fs::path relative = fs::relative(full, fs::current_path(), ignored);
        if (!relative.empty()) given.push_back((relative / ".").u8string() + "/");
        for (const std::string& path : given) {
            const CheckReport report = CheckFolder({path, {"fr"}, std::nullopt});
            ASSERT_EQ(report.fatal, "") << path;
            const fs::path reported = fs::u8path(report.folder);
            EXPECT_TRUE(reported.is_absolute()) << report.folder;
            EXPECT_TRUE(fs::equivalent(reported, full)) << report.folder;
            for (const fs::path& part : reported)
                EXPECT_TRUE(part != "." && part != ".." && !part.empty()) << report.folder;
            EXPECT_EQ(report.languages.at(0).entries.size(), 1u) << path;
            const std::string text = qs::check::WriteText(report);
            const std::string heading = "Configuration in " + report.folder;
            EXPECT_EQ(text.rfind(heading, 0), 0u) << text;
            EXPECT_NE(std::string("\n ").find(text.at(heading.size())), std::string::npos) << text;
            std::string escaped;
            for (const char c : report.folder) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
            EXPECT_NE(qs::check::WriteJson(report).find("{\"folder\":\"" + escaped + "\""), std::string::npos) << path;
        }
    }
}

// Windows reads the mark's three bytes as text of line 1, and so loses a header there; Wine
// honours the mark. The report tells Windows' reading alike on every system: the header of
// line 1 is lost, and no entry comes of its section.
TEST(FolderReport, AUtf8MarkIsReadAsWindowsReadsIt) {
    const auto copies = [] {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path()))
            if (entry.path().filename().u8string().rfind("quickseek-check-", 0) == 0) names.insert(entry.path().u8string());
        return names;
    };
    const std::set<std::string> before = copies();
    qs_test::PluginFolder folder;
    folder.Write("Quickseek.ini", "\xEF\xBB\xBF" + Entry + "[SEARCH_B]\nfr_TITLE=B\nfr_URL=https://b.example/?q=%1\n");
    const CheckReport report = CheckFolder({folder.Path(), {"fr"}, std::nullopt});
    const qs::check::Diagnostic* mark = Find(report, "utf8-byte-order-mark");
    ASSERT_NE(mark, nullptr) << Describe(report.diagnostics);
    EXPECT_NE(mark->message.find("the header [SEARCH_A] there is lost"), std::string::npos) << mark->message;
    ASSERT_EQ(report.languages.at(0).entries.size(), 1u);
    EXPECT_EQ(report.languages[0].entries[0].section.section, "SEARCH_B");
    EXPECT_EQ(report.files.at(0).readAsWindowsDoes, !report.wine.empty());
    const std::string text = qs::check::WriteText(report);
    if (!report.wine.empty()) {
        EXPECT_NE(text.find("read as ANSI (Windows-1252), as Windows reads it"), std::string::npos) << text;
    }
    // The copy read in Windows' place is gone.
    EXPECT_EQ(copies(), before);
}

}  // namespace
