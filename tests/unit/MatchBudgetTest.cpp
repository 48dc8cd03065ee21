// The bound on matching work. A pattern without back-references gets the exact answer however
// long its backtracking would take; one with back-references, which only backtracking can
// match, gives up at the bounds on work and memory instead of freezing the host.
// Ordinary patterns find their match in long selections on every engine.
#include <gtest/gtest.h>

#include <string>

#include "search/SelectionFilter.h"
#include "search/pattern/PatternMatcher.h"
#include "search/pattern/PatternParser.h"

namespace {

using qs::SelectionMatches;

// Words and spaces, no digits, no "x".
std::string Prose(std::size_t length) {
    std::string text;
    static const char* const kWords[] = {"alpha ", "beta ", "gamma ", "delta ", "epsilon "};
    for (unsigned i = 0; text.size() < length; ++i) text += kWords[(i * 7) % 5];
    text.resize(length);
    return text;
}

TEST(MatchBudget, ExponentialBacktrackingGivesTheExactAnswer) {
    const std::string text = std::string(30, 'a') + "b";
    EXPECT_FALSE(SelectionMatches("(a+)+$", text));
    EXPECT_FALSE(SelectionMatches("^(a|a)*$", text));
    EXPECT_FALSE(SelectionMatches("^(a|aa)+$", std::string(60, 'a') + "b"));
    EXPECT_FALSE(SelectionMatches("(.*)*\\1x", std::string(40, 'a')));
    EXPECT_TRUE(SelectionMatches("(a+)+$", std::string(30, 'a')));
    // The match lies beyond the start positions where backtracking explodes.
    EXPECT_TRUE(SelectionMatches("(a+)+$", text + "a"));
    EXPECT_TRUE(SelectionMatches("(a|a)*$", text));
}

// Without a total bound each of these would find its match after some 10^8 steps; the work
// of every start position grows with the rest of the text. The DFA matcher reads the text
// once.
TEST(MatchBudget, WorkSpreadOverEveryStartPositionStillFindsTheMatch) {
    // Backtracking through a repeated group at every start position.
    EXPECT_TRUE(SelectionMatches("(a|b)*[xy]|zz", std::string(20000, 'a') + "zz"));
    EXPECT_FALSE(SelectionMatches("(a|b)*[xy]|zz", std::string(20000, 'a') + "z"));
    // No backtracking, but a scan to the end of the digits at every start position.
    EXPECT_TRUE(SelectionMatches("\\d+[xy]|zz", std::string(20000, '1') + "zz"));
    EXPECT_FALSE(SelectionMatches("\\d+[xy]|zz", std::string(20000, '1') + "z"));
}

TEST(MatchBudget, OrdinaryPatternsStillMatchInLongSelections) {
    const std::string text = Prose(256 << 10) + " 2024-05-17";
    using qs::pattern::MatchEngine;
    for (const MatchEngine engine : {MatchEngine::Interpreter, MatchEngine::Jit, MatchEngine::Automatic}) {
        const auto match = [&](const char* pattern, const std::string& subject) {
            return qs::pattern::SearchText(qs::pattern::ParsePattern(pattern), subject, engine) ==
                   qs::pattern::SearchAnswer::Match;
        };
        const int e = static_cast<int>(engine);
        EXPECT_TRUE(match("\\d{4}-\\d\\d-\\d\\d$", text)) << e;
        EXPECT_TRUE(match("^.*2024", text)) << e;
        EXPECT_TRUE(match("^[a-z ]*\\d", text)) << e;
        EXPECT_TRUE(match("(?i)\\bEPSILON\\b", text)) << e;
        EXPECT_FALSE(match("(?i)\\bzeta\\b", text)) << e;
        EXPECT_TRUE(match("^(\\w+ )+\\d", text)) << e;
        // A group repeated once per byte keeps memory for every byte it passed.
        EXPECT_TRUE(match("^([a-z]| )*\\s\\d", text.substr(text.size() - (64 << 10)))) << e;
    }
}

TEST(MatchBudget, MemoryForBacktrackingIsBoundedWhereOnlyBacktrackingCanMatch) {
    // Hundreds of megabytes of backtracking frames: with a back-reference the search gives up
    // rather than take the host's memory (never answering "no match"); without one, it never
    // backtracks.
    EXPECT_NE(qs::TestSelection("^(\\w| )+\\d\\1?", Prose(1 << 20) + " 1").kind, qs::FilterAnswer::NoMatch);
    EXPECT_TRUE(SelectionMatches("^(\\w| )+\\d\\1?", Prose(4 << 10) + " 1"));
    EXPECT_TRUE(SelectionMatches("^(\\w| )+\\d", Prose(1 << 20) + " 1"));
}

}  // namespace
