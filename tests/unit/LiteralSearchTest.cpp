// The literal prefilter of the selection filter: which run of bytes every match of a pattern
// must contain, and the fast search for it, checked against a plain search.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "search/pattern/CharacterTables.h"
#include "search/pattern/LiteralSearch.h"
#include "search/pattern/PatternParser.h"
#include "search/pattern/RequiredLiteral.h"

namespace {

std::string Literal(const char* configured) {
    const qs::pattern::Pattern parsed = qs::pattern::ParsePattern(configured);
    if (!parsed.Accepted()) return "(refused)";
    return qs::pattern::RequiredLiteral(parsed);
}

TEST(RequiredLiteral, LongestRunOfFixedBytes) {
    const struct {
        const char* pattern;
        std::string literal;
    } cases[] = {
        {"needle", "needle"},
        {"^https?://", "http"},              // s? may be absent: the run stops before it
        {"x{3}yz", "xxxyz"},                 // a fixed count repeats the byte
        {"ab+c", "a"},                       // b+ has no fixed count
        {"\\bword\\b", "word"},              // zero-width items leave the bytes side by side
        {"a(?i)bc", "a"},                    // under (?i) a letter is two possible bytes
        {"\\x00\\xFF-1", std::string("\0\xFF-1", 4)},
        {"1\\.5", "1.5"},
        {"[a]b[c]", "abc"},                  // a class of one byte is that byte
        {"a(bc)d", "a"},                     // a group breaks the run
        {"cat|dog", ""},                     // either alternative may match
        {"(?i)abc", ""},
        {"\\d+", ""},
        {"", ""},
        {"x{99999999999999999999}", std::string(qs::pattern::kLongestRequiredLiteral, 'x')},  // any part will do
    };
    for (const auto& c : cases) EXPECT_EQ(Literal(c.pattern), c.literal) << c.pattern;
}

TEST(RequiredLiteral, EveryRunLongestFirst) {
    const struct {
        const char* pattern;
        std::vector<std::string> literals;
    } cases[] = {
        {"(?i)^.*ab.*ba.*zz", {}},
        {"^.*ab.*ba.*zz", {"ab", "ba", "zz"}},
        {"x\\d+yyy\\s+x", {"yyy", "x"}},  // each run once
        {"a.b.c.d.e", {"a", "b", "c", "d"}},  // at most four
        {"cat|dog", {}},
    };
    for (const auto& c : cases) {
        const qs::pattern::Pattern parsed = qs::pattern::ParsePattern(c.pattern);
        std::vector<std::string> literals;
        for (const auto& run : qs::pattern::RequiredLiterals(parsed)) {
            literals.push_back(run.bytes);
        }
        EXPECT_EQ(literals, c.literals) << c.pattern;
    }
}

// A text is searched for a run only as far as a match could hold it: up to the run's latest
// end, counted from the text's start where the pattern is anchored there.
TEST(RequiredLiteral, LatestEndInAnAnchoredPattern) {
    constexpr std::uint64_t anywhere = qs::pattern::RequiredRun::kAnywhere;
    const struct {
        const char* pattern;
        std::string literal;
        std::uint64_t latestEnd;
    } cases[] = {
        {"^(https?|ftp)://\\S+$", "://", 8},
        {"^ab", "ab", 2},
        {"\\A\\d{3}-\\d{4}", "-", 4},
        {"^x{2,5}yz", "yz", 7},
        {"^(a|bcd){2}\\bz", "z", 7},
        {"^a+bz", "bz", anywhere},     // a+ has no end
        {"^(a)\\1z", "z", anywhere},   // nor does a back-reference, counted as a repeat
        {"ab.^cd", "ab", anywhere},    // before the anchor, no offset is known
        {"ab.^cd", "cd", 2},
        {"(?m)^ab", "ab", anywhere},   // a line's start may be anywhere
        {"x{300}", std::string(qs::pattern::kLongestRequiredLiteral, 'x'), anywhere},
        {"^y{300}", std::string(qs::pattern::kLongestRequiredLiteral, 'y'), qs::pattern::kLongestRequiredLiteral},
    };
    for (const auto& c : cases) {
        const qs::pattern::Pattern parsed = qs::pattern::ParsePattern(c.pattern);
        const auto runs = qs::pattern::RequiredLiterals(parsed);
        const auto run = std::find(runs.begin(), runs.end(), c.literal);
        ASSERT_NE(run, runs.end()) << c.pattern;
        EXPECT_EQ(run->latestEnd, c.latestEnd) << c.pattern;
    }
}

TEST(ContainsLiteral, AgreesWithAPlainSearch) {
    std::mt19937 random(1234);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::string alphabet = "abc d\xE9\n";
    for (int round = 0; round < 3000; ++round) {
        // Texts around the vector widths, and the literal often at the very start or end.
        std::string text;
        const std::size_t length = pick(4) == 0 ? 100 + pick(400) : pick(70);
        for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(3) == 0 ? pick(7) : pick(2)];
        std::string literal;
        const std::size_t literalLength = 1 + pick(6);
        if (!text.empty() && pick(2) == 0) {
            const std::size_t at = pick(3) == 0 ? text.size() - std::min<std::size_t>(literalLength, text.size()) : pick(text.size());
            literal = text.substr(at, literalLength);
        } else {
            for (std::size_t i = 0; i < literalLength; ++i) literal += alphabet[pick(3)];
        }
        EXPECT_EQ(qs::pattern::ContainsLiteral(text, literal), text.find(literal) != std::string::npos)
            << "literal \"" << literal << "\" in a text of " << text.size() << " bytes";
    }
}

TEST(ContainsLiteral, EdgesOfTheText) {
    const std::string filler(1000, 'a');
    EXPECT_TRUE(qs::pattern::ContainsLiteral(filler + "xy", "xy"));
    EXPECT_TRUE(qs::pattern::ContainsLiteral("xy" + filler, "xy"));
    EXPECT_FALSE(qs::pattern::ContainsLiteral(filler + "x", "xy"));
    EXPECT_FALSE(qs::pattern::ContainsLiteral("y" + filler + "x", "xy"));
    EXPECT_TRUE(qs::pattern::ContainsLiteral(filler, ""));
    EXPECT_FALSE(qs::pattern::ContainsLiteral("ab", "abc"));
    EXPECT_TRUE(qs::pattern::ContainsLiteral(std::string("a\0b", 3), std::string("\0b", 2)));
    // Every offset of a long literal across the vector widths.
    const std::string literal = "0123456789abcdefghijklmnopqrstuvwxyz0123456789";
    for (std::size_t offset = 0; offset < 80; ++offset) {
        const std::string text = std::string(offset, '-') + literal + std::string(80 - offset, '-');
        EXPECT_TRUE(qs::pattern::ContainsLiteral(text, literal)) << offset;
    }
}

}  // namespace
