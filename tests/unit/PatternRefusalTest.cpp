// Why and where the parser refuses a pattern: one row per kind of fault, the position being
// the byte (from 0) a user should look at; and every fault of a pattern, not just its first.
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "search/pattern/PatternParser.h"

namespace {

using qs::pattern::ParsePattern;
using qs::pattern::PatternFault;
using qs::pattern::PatternRefusal;

// The first refusal expected for a pattern: its fault and the byte it points at.
struct RefusalCase {
    std::string pattern;
    PatternFault fault;
    std::size_t position;
};

// Positions point at the opening "(" or "[", the quantifier, the backslash, the range start, the
// "{", the flag letter or the second "-". The fifteen-group row gives 42: fourteen groups of three
// bytes end before the fifteenth "(".
TEST(PatternRefusal, NamesTheFaultAndItsPosition) {
    const RefusalCase cases[] = {
        {"(ab", PatternFault::UnclosedGroup, 0},
        {"a(b(c)", PatternFault::UnclosedGroup, 1},
        {"ab)", PatternFault::UnopenedGroup, 2},
        {"(a)(a)(a)(a)(a)(a)(a)(a)(a)(a)(a)(a)(a)(a)(a)", PatternFault::TooManyGroups, 42},
        {"(a)\\2", PatternFault::MissingGroup, 3},
        {"(a)\\3x\\2", PatternFault::MissingGroup, 3},
        {"x[ab", PatternFault::UnclosedBracket, 1},
        {"[a\\", PatternFault::UnclosedBracket, 0},
        {"[]", PatternFault::UnclosedBracket, 0},
        {"ab[z-a]", PatternFault::ReversedRange, 3},
        {"[ab-\\x41]", PatternFault::ReversedRange, 2},
        {"[a\\xZ]", PatternFault::BadHexEscape, 2},
        {"[a-\\x4]", PatternFault::BadHexEscape, 3},
        {"ab\\x4", PatternFault::BadHexEscape, 2},
        {"\\x{100}", PatternFault::BadHexEscape, 0},
        {"ab\\", PatternFault::TrailingBackslash, 2},
        {"*a", PatternFault::NothingToRepeat, 0},
        {"a|+b", PatternFault::NothingToRepeat, 2},
        {"(?i)*a", PatternFault::NothingToRepeat, 4},
        {"^*a", PatternFault::RepeatedAssertion, 1},
        {"a\\b{2}", PatternFault::RepeatedAssertion, 3},
        {"a**", PatternFault::RepeatedQuantifier, 2},
        {"a{2}{3}", PatternFault::RepeatedQuantifier, 4},
        {"a{3,2}", PatternFault::BadRepeatCount, 1},
        {"a{99999999999999999999,1}", PatternFault::BadRepeatCount, 1},
        {"x(?:ab)", PatternFault::UnsupportedGroup, 1},
        {"(?=a)", PatternFault::UnsupportedGroup, 0},
        {"(?<n>a)", PatternFault::UnsupportedGroup, 0},
        {"(?P<n>a)", PatternFault::UnsupportedGroup, 0},
        {"(?1)", PatternFault::UnsupportedGroup, 0},
        {"(?i:a)", PatternFault::UnsupportedGroup, 0},
        {"(?iz)a", PatternFault::UnknownFlag, 3},
        {"(? i)a", PatternFault::UnknownFlag, 2},
        {"(?i-s-m)a", PatternFault::RepeatedMinus, 5},
        {"ab(?i", PatternFault::UnclosedFlags, 2},
        {"a(?#note", PatternFault::UnclosedComment, 1},
    };
    for (const RefusalCase& c : cases) {
        const qs::pattern::Pattern parsed = ParsePattern(c.pattern);
        ASSERT_FALSE(parsed.Accepted()) << c.pattern;
        const PatternRefusal& refusal = parsed.refusals.front();
        EXPECT_EQ(static_cast<int>(refusal.fault), static_cast<int>(c.fault)) << c.pattern;
        EXPECT_EQ(refusal.position, c.position) << c.pattern;
        // Every fault met here must have a non-empty description.
        EXPECT_STRNE(qs::pattern::DescribePatternFault(refusal.fault), "") << c.pattern;
    }
}

// The reading goes on past a fault wherever the rest can still be read, and a fault does not
// make others out of what follows it.
TEST(PatternRefusal, EveryFaultWithItsPosition) {
    // In "a**b[z-a]c\\x4" the second "*" is at 2, "z" at 5 and "\\" at 10. In "x)*(a" the "*"
    // after the stray ")" is not reported as well. In "(?:a)(?iz)\\2" the refused group counts as
    // no group, so "\\2" is missing. The last row is accepted with no refusals.
    const struct {
        std::string pattern;
        std::vector<PatternRefusal> refusals;
    } cases[] = {
        {"a**b[z-a]c\\x4", {{PatternFault::RepeatedQuantifier, 2}, {PatternFault::ReversedRange, 5}, {PatternFault::BadHexEscape, 10}}},
        {"(?:a)(?iz)\\2", {{PatternFault::UnsupportedGroup, 0}, {PatternFault::UnknownFlag, 8}, {PatternFault::MissingGroup, 10}}},
        {"x)*(a", {{PatternFault::UnopenedGroup, 1}, {PatternFault::UnclosedGroup, 3}}},
        {"((a)", {{PatternFault::UnclosedGroup, 0}}},
        {"(?i-s-m)^*[a\\xZ]{3,2}", {{PatternFault::RepeatedMinus, 5}, {PatternFault::RepeatedAssertion, 9}, {PatternFault::BadHexEscape, 12}, {PatternFault::BadRepeatCount, 16}}},
        {"\\3(a)[b", {{PatternFault::MissingGroup, 0}, {PatternFault::UnclosedBracket, 5}}},
        {"(a)\\3x\\2", {{PatternFault::MissingGroup, 3}, {PatternFault::MissingGroup, 6}}},
        {"^(97[89]-?)?([0-9]-?){9}[0-9Xx]$", {}},
    };
    // The refusals must agree in number, order, fault and position.
    for (const auto& c : cases) {
        const std::vector<PatternRefusal> refusals = ParsePattern(c.pattern).refusals;
        ASSERT_EQ(refusals.size(), c.refusals.size()) << c.pattern;
        for (std::size_t i = 0; i < refusals.size(); ++i) {
            EXPECT_EQ(static_cast<int>(refusals[i].fault), static_cast<int>(c.refusals[i].fault)) << c.pattern << " #" << i;
            EXPECT_EQ(refusals[i].position, c.refusals[i].position) << c.pattern << " #" << i;
        }
    }
}

}  // namespace
