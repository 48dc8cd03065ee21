// Firefox profiles made by the real browser (scripts/make-browser-fixtures): each engine the
// importer gives must open what Firefox itself opens for "café au lait", as Firefox answered
// for the same profile (quickseek-oracle.json), less Firefox's own partner codes; and hostile
// settings files must stop at their bounds.
#include <gtest/gtest.h>
#include <lz4.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "tests/support/PluginFolder.h"
#include "tools/import/BoundedJson.h"
#include "tools/import/EntryPlan.h"
#include "tools/import/Sources.h"
#include "tools/import/ZipMember.h"

namespace qs::importer {
namespace {

const std::string Browsers = "tests/data/import/browsers/";

// The installation folder is where built-in engines are looked up; the test with a missing
// installation shows them left out without it.
SourceFile ReadProfile(const std::string& profile, const std::string& installation) {
    const std::string path = qs_test::SourceFile(Browsers + profile + "/search.json.mozlz4");
    return ReadMozLz4(path, qs_test::ReadFile(path), SourceOptions{installation});
}

std::string Installation() { return qs_test::SourceFile(Browsers + "firefox-installation"); }

// The address Firefox's answer gives less the parameters that carry the engine's partner code
// or the value Firefox's enterprise builds add ("entpr", present because the profile runs
// with a policy).
std::string WithoutFirefoxCodes(const std::string& url, const std::string& partnerCode) {
    const std::size_t query = url.find('?');
    if (query == std::string::npos) return url;
    std::string kept;
    std::size_t at = query + 1;
    while (at <= url.size()) {
        std::size_t end = url.find('&', at);
        if (end == std::string::npos) end = url.size();
        const std::string param = url.substr(at, end - at);
        // With no '=', find returns npos, which plus one wraps to 0, so the whole parameter is
        // taken as its value.
        const std::string value = param.substr(param.find('=') + 1);
        // An empty partner code matches nothing, so parameters with empty values are kept.
        if (!(value == partnerCode && !partnerCode.empty()) && value != "entpr") kept += (kept.empty() ? "" : "&") + param;
        at = end + 1;
    }
    // When nothing is kept, the '?' goes too.
    return url.substr(0, query) + (kept.empty() ? "" : "?" + kept);
}

// The entry's address as the plug-in fills it for "café au lait" (space as "+").
std::string Filled(const PlannedEntry& entry) {
    // Encode 2 fills the query as UTF-8, é as %C3%A9; any other value uses the single byte %E9.
    // Only the first %1 is replaced.
    const std::string query = entry.encode == 2 ? "caf%C3%A9+au+lait" : "caf%E9+au+lait";
    std::string url = entry.url;
    const std::size_t at = url.find("%1");
    if (at != std::string::npos) url.replace(at, 2, query);
    return url;
}

TEST(FirefoxProfiles, EachEngineOpensWhatFirefoxOpens) {
    // For each profile, every engine in Firefox's answer must be found, planned without being left
    // out and filled to the same address; then the engines not left out must match Firefox's list
    // in order.
    for (const std::string profile : {"firefox-us", "firefox-de"}) {
        const SourceFile file = ReadProfile(profile, Installation());
        ASSERT_EQ(file.error, "") << profile;
        const nlohmann::json oracle = nlohmann::json::parse(qs_test::ReadFile(qs_test::SourceFile(Browsers + profile + "/quickseek-oracle.json")));
        std::vector<std::string> imported;
        // Engines with a leftOut reason are not imported, so they stay out of the list compared
        // with Firefox's.
        for (const Engine& engine : file.engines)
            if (engine.leftOut.empty()) imported.push_back(engine.name);
        std::vector<std::string> firefox;
        for (const nlohmann::json& answer : oracle["engines"]) {
            const std::string name = answer["name"];
            firefox.push_back(name);
            const auto engine = std::find_if(file.engines.begin(), file.engines.end(), [&](const Engine& e) { return e.name == name; });
            ASSERT_NE(engine, file.engines.end()) << profile << ": " << name;
            const PlannedEntry entry = PlanEntry(*engine, file.path);
            ASSERT_EQ(entry.leftOut, "") << profile << ": " << name;
            std::string expected = WithoutFirefoxCodes(answer["url"], answer["partnerCode"]);
            // The plug-in writes a space as "+", where Firefox writes %20 in an address's path.
            for (std::size_t at; (at = expected.find("%20")) != std::string::npos;) expected.replace(at, 3, "+");
            EXPECT_EQ(Filled(entry), expected) << profile << ": " << name;
        }
        // The same engines in the same order, Firefox's default first.
        EXPECT_EQ(imported, firefox) << profile;
        EXPECT_EQ(imported.front(), oracle["default"].get<std::string>());
        // The single remark must mention the partner code.
        ASSERT_EQ(file.remarks.size(), 1u) << profile;
        EXPECT_NE(file.remarks[0].find("partner code"), std::string::npos);
    }
}

TEST(FirefoxProfiles, LeavesOutWhatTheUserRemovedAndSaysWhereItLookedForFirefox) {
    const SourceFile us = ReadProfile("firefox-us", Installation());
    const auto removed = std::find_if(us.engines.begin(), us.engines.end(), [](const Engine& e) { return e.name == "Wikipedia (en)"; });
    ASSERT_NE(removed, us.engines.end());
    // A removed engine stays in the list with its reason rather than vanishing, so the user can
    // see why it was not taken.
    EXPECT_EQ(removed->leftOut, "you removed it from Firefox's search engines");

    // A path with no installation: the built-in Google is left out with the path it searched, and
    // the policy engine Company Wiki is left out too.
    const std::string nowhere = qs_test::SourceFile(Browsers + "no-such-installation");
    const SourceFile alone = ReadProfile("firefox-us", nowhere);
    ASSERT_EQ(alone.error, "");
    for (const Engine& engine : alone.engines) {
        if (engine.name == "Google") {
            EXPECT_NE(engine.leftOut.find("no Firefox installation found (looked in " + nowhere + ")"), std::string::npos)
                << engine.leftOut;
        }
        if (engine.name == "Company Wiki") {
            EXPECT_NE(engine.leftOut.find("no policy file holds it"), std::string::npos);
        }
        // The user's own engines need no installation.
        if (engine.name == "Dico Latin") {
            EXPECT_EQ(PlanEntry(engine, alone.path).url, "https://dico.example.fr/cherche.php?mot=%1");
        }
    }
}

// Lays out the 8-byte magic with its NUL, a 4-byte little-endian size that may lie, then a raw LZ4
// block of the JSON.
std::string MozLz4(const std::string& json, std::uint32_t declared) {
    // LZ4_compressBound is the worst-case output size, so compression cannot run short of room;
    // the size it returns trims the block afterwards.
    std::string block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(json.size()))), '\0');
    const int size = LZ4_compress_default(json.data(), block.data(), static_cast<int>(json.size()), static_cast<int>(block.size()));
    // The length argument keeps the trailing NUL that a plain literal would cut off.
    std::string file("mozLz40\0", 8);
    // Low byte first: 3 gives 03 00 00 00, and 0xffffffff gives ff ff ff ff.
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(declared >> shift & 0xff);
    return file + block.substr(0, static_cast<std::size_t>(size));
}

TEST(FirefoxProfiles, HostileSettingsStopAtTheirBounds) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    std::string many = "{\"version\": 14, \"engines\": [";
    // i runs from 0 to LargestJsonValues inclusive, so the array alone holds one number more than
    // that constant.
    for (std::size_t i = 0; i <= LargestJsonValues; ++i) many += i ? ",0" : "0";
    many += "]}";
    const struct {
        const char* what;
        std::string file;
        const char* message;
    } table[] = {
        {"nested deeply", MozLz4(deep, static_cast<std::uint32_t>(deep.size())), "nests deeper than 64 levels"},
        {"too many values", MozLz4(many, static_cast<std::uint32_t>(many.size())), "values, the most this importer reads"},
        {"a size beyond the bound", MozLz4("{}", 0xffffffffu), "announces 4294967295 bytes of settings, more than the 8388608"},
        {"a size the block does not fill", MozLz4("{}", 3), "gives 2 of the 3 bytes"},
        {"not JSON", MozLz4("{\"version\": ", 12), "not JSON"},
    };
    // Each row meets one bound: 200000 levels against 64, 4294967295 declared bytes against
    // 8388608, or a declared 3 where "{}" gives 2.
    for (const auto& row : table) {
        const SourceFile file = ReadMozLz4("hostile.mozlz4", row.file);
        EXPECT_NE(file.error.find(row.message), std::string::npos) << row.what << ": " << file.error;
        EXPECT_TRUE(file.engines.empty()) << row.what;
    }
}

// The bound 8u << 20 is 8388608 bytes; ReadZipMember returns false and fills error when it cannot
// read within it.
TEST(FirefoxInstallationFiles, ZipMembersAreReadWithinTheirBound) {
    const std::string omni = qs_test::ReadFile(Installation() + "/browser/omni.ja");
    const std::string member = "defaults/settings/main/search-config-v2.json";
    std::string bytes, error;
    ASSERT_TRUE(ReadZipMember(omni, member, 8u << 20, bytes, error)) << error;
    EXPECT_EQ(bytes.front(), '{');
    const struct {
        std::string archive;
        std::string member;
        std::uint64_t limit;
        const char* message;
    } table[] = {
        {"not a zip", member, 1000, "not a zip archive"},
        {omni, "no/such/file", 1000, "holds no no/such/file"},
        {omni, member, 1000, "more than the 1000 this importer reads"},
        {omni.substr(0, omni.size() / 2), member, 8u << 20, "not a zip archive"},
    };
    // Half an archive loses its end, where a zip keeps its central directory, so it no longer
    // reads as a zip.
    for (const auto& row : table) {
        EXPECT_FALSE(ReadZipMember(row.archive, row.member, row.limit, bytes, error));
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
    }
    // A member whose bytes are damaged: its check sum tells.
    std::string damaged = omni;
    // XOR with 0x55 always changes the byte it hits, and the read must then fail.
    damaged[damaged.find(member) + member.size() + 400] ^= 0x55;
    EXPECT_FALSE(ReadZipMember(damaged, member, 8u << 20, bytes, error));
}

}  // namespace
}  // namespace qs::importer
