// The profile function against the answers of Windows' GetPrivateProfileStringA on the corpus
// under tests/data/ini: our own reader must give exactly those answers, and so must the system
// in the win32 build. Where Wine's function answers otherwise (it honours byte order marks
// that Windows reads as text), the golden file keeps Windows' answer and a "wine: " line
// beside it with Wine's, which the win32 build accepts when it runs under Wine.
//
// To record the golden file again, run the win32 test program under Wine with
// QS_PROFILE_GOLDEN_OUT set to the file to write (as a Windows path, e.g. Z:\tmp\golden.txt);
// then put Windows' answers back for the queries of the "wine: " lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "tests/support/PluginFolder.h"
#include "tests/unit/ProfileCorpus.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const char kSeparator[] = " => ";
const char kWinePrefix[] = "wine: ";

struct Golden {
    std::map<std::string, std::string> windows;
    std::map<std::string, std::string> wine;  // only where Wine answers otherwise
};

Golden ReadGolden(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Golden golden;
    std::string line;
    while (std::getline(in, line)) {
        auto* answers = &golden.windows;
        if (line.rfind(kWinePrefix, 0) == 0) {
            line.erase(0, sizeof kWinePrefix - 1);
            answers = &golden.wine;
        }
        const std::size_t at = line.find(kSeparator);
        if (line.empty() || line[0] == '#' || at == std::string::npos) continue;
        (*answers)[line.substr(0, at)] = line.substr(at + sizeof kSeparator - 1);
    }
    return golden;
}

// The win32 build asks the system's profile function; under Wine that is Wine's.
bool SystemIsWine() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

TEST(ProfileGolden, EveryQueryGetsTheRecordedAnswer) {
    const auto queries = qs_test::ReadProfileQueries(qs_test::SourceFile("tests/data/ini/queries.txt"));
    const qs_test::ProfileCorpus corpus;

    if (const char* out = std::getenv("QS_PROFILE_GOLDEN_OUT")) {
        std::ofstream golden(out, std::ios::binary | std::ios::trunc);
        golden << "# Answers of the system's GetPrivateProfileStringA to tests/data/ini/queries.txt: count \"buffer\".\n";
        for (const auto& query : queries) golden << query.line << kSeparator << qs_test::AnswerOf(query, corpus) << "\n";
        ASSERT_TRUE(golden.good()) << out;
        GTEST_SKIP() << "recorded " << queries.size() << " answers into " << out;
    }

    const Golden golden = ReadGolden(qs_test::SourceFile("tests/data/ini/golden.txt"));
    ASSERT_FALSE(golden.windows.empty());
    const bool wine = SystemIsWine();
    for (const auto& query : queries) {
        const auto windows = golden.windows.find(query.line);
        if (windows == golden.windows.end()) {
            ADD_FAILURE() << "no recorded answer for: " << query.line;
            continue;
        }
        const auto differs = golden.wine.find(query.line);
        const std::string& expected = wine && differs != golden.wine.end() ? differs->second : windows->second;
        EXPECT_EQ(qs_test::AnswerOf(query, corpus), expected) << query.line;
    }
}

}  // namespace
