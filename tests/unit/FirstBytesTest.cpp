// The bytes a match can begin with, by which a text is refused before anything is compiled
// where the pattern is anchored at the text's start.
#include <gtest/gtest.h>

#include <string>

#include "search/SelectionFilter.h"
#include "search/pattern/CharacterTables.h"
#include "search/pattern/FirstBytes.h"
#include "search/pattern/PatternParser.h"

namespace {

std::string Members(const qs::pattern::ByteSet& set) {
    std::string bytes;
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (set.Test(byte)) bytes += static_cast<char>(byte);
    }
    return bytes;
}

TEST(FirstBytes, UntilAnItemMustTakeAByte) {
    const struct {
        const char* pattern;
        std::string bytes;
        bool mayBeEmpty;
    } cases[] = {
        {"^\\d{5}$", "0123456789", false},
        {"^(97[89]-?)?([0-9]-?){9}[0-9Xx]$", "0123456789", false},  // the optional group, then the next
        {"^(https?|ftp)://\\S+$", "fh", false},
        {"^a*b", "ab", false},
        {"^a*", "a", true},
        {"^(?i)x", "Xx", false},
        {"^(|b)c", "bc", false},  // an empty alternative lets the next item begin
        {"\\b^x{0}y", "y", false},  // assertions and nothing-taking repeats are passed over
        {"^(a)\\1?c", "a", false},
        {"^(a?)\\1c", std::string(), false},  // the back-reference may begin with any byte
        {"^(a?)\\1", std::string(), true},
    };
    for (const auto& c : cases) {
        const qs::pattern::Pattern parsed = qs::pattern::ParsePattern(c.pattern);
        ASSERT_TRUE(parsed.Accepted()) << c.pattern;
        const qs::pattern::StartBytes start =
            qs::pattern::FirstBytes(parsed.alternatives);
        if (!c.bytes.empty()) {
            EXPECT_EQ(Members(start.bytes), c.bytes) << c.pattern;
        }
        EXPECT_EQ(start.mayBeEmpty, c.mayBeEmpty) << c.pattern;
    }
}

// The refusal by the first byte changes no answer: a text that begins otherwise but matches
// where the pattern is not anchored, and texts that an anchored pattern matches.
TEST(FirstBytes, AnswersAsBefore) {
    const struct {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"^\\d{5}$", "12345", true},
        {"^\\d{5}$", "x12345", false},
        {"(?m)^\\d{5}$", "x\n12345", true},   // a line's start: not anchored at the text's
        {"^a*", "xyz", true},                  // an empty match at the start
        {"^(?i)http", "HTTP://", true},
        {"^[^a]b", "\xE9" "b", true},
        {"^(a?)\\1c", "c", true},
        {"^(a?)\\1c", "aac", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qs::SelectionMatches(c.pattern, c.text), c.matches) << c.pattern << " on " << c.text;
    }
}

}  // namespace
