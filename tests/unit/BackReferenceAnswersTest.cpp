// Exact answers with back-references where PCRE2's backtracking gives up within its budget but
// Perl answers at once (Perl's answers, written by hand): the back-reference search decides
// them, alone and as the filter's answer. Shapes that no backtracking engine finishes still
// give up, within the bound, never with a wrong answer.
#include <gtest/gtest.h>

#include <string>

#include "search/SelectionFilter.h"
#include "search/pattern/BackReferenceSearch.h"
#include "search/pattern/BacktrackingSearch.h"
#include "search/pattern/PatternParser.h"
#include "search/pattern/PreparedPattern.h"

namespace {

namespace pattern = qs::pattern;

struct AnswerCase {
    const char* pattern;
    std::string text;
    bool expected;
};

std::string As(std::size_t count) { return std::string(count, 'a'); }

TEST(BackReferenceAnswers, PerlsAnswersWherePcre2GivesUp) {
    const AnswerCase cases[] = {
        // Every text matches: the group may be empty.
        {"(([\\S]*)+)\\1", "abcdefghijklmnopqrs!", true},
        {"^((\\w+\\s*)*)\\1$", "foo bar baz qux foo bar baz qux ", true},
        {"^((\\w+\\s*)*)\\1$", "foo bar baz qux foo bar baz qux", false},
        {"^(\\w+\\s?)*\\1$", "a a a a a a a a a a a a a a a a a a a a a a a a a!", false},
        {"(a*)*\\1b", As(41), false},
        {"^(([a-z]+ ?)+) \\1!$", "the cat sat on the mat the cat sat on the mat!", true},
        {"^(\\d+(\\.\\d+)*)-\\1$", "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15-1.2.3.4.5.6.7.8.9.10.11.12.13.14.1", false},
        {"^(\\d+(\\.\\d+)*)-\\1$", "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15-1.2.3.4.5.6.7.8.9.10.11.12.13.14.15", true},
        {"^((a+)+)\\1$", As(40), true},
        {"^((a+)+)\\1$", As(41), false},
        {"(?i)^((\\w+\\s*)*)\\1$", "Foo Bar Baz Qux foo bar baz qux ", true},
    };
    for (const AnswerCase& c : cases) {
        const std::string shown = std::string("pattern \"") + c.pattern + "\" on \"" + c.text + '"';
        EXPECT_EQ(qs::TestSelection(c.pattern, c.text).kind, c.expected ? qs::FilterAnswer::Match : qs::FilterAnswer::NoMatch)
            << shown;
        const pattern::Pattern parsed = pattern::ParsePattern(c.pattern);
        ASSERT_TRUE(parsed.Accepted()) << shown;
        const pattern::PreparedPattern prepared(parsed, c.text.size());
        EXPECT_EQ(pattern::SearchByBackReferenceStates(prepared, c.text), pattern::MatchIf(c.expected)) << shown;
    }
}

// A repeat directly around a repeat of one item, with no group a back-reference names inside:
// the search takes it as one repeat, so on texts of thousands of bytes, where the two loops'
// ways to share the passes once exhausted its bound, it answers as for the single repeat
// (with the fewest passes of both: ((ab)+){3,} is (ab){3,}).
TEST(BackReferenceAnswers, NestedRepeatsCostWhatOneRepeatCosts) {
    std::string abs;
    for (int i = 0; i < 1500; ++i) abs += "ab";
    const AnswerCase cases[] = {
        {"(([\\S]*)+)\\1", As(3000), true},
        {"^((a+)*)\\1$", As(4000), true},
        {"^((a+)*)\\1$", As(4001), false},
        {"^(((ab)+){3,})\\1$", abs, true},
        {"^(((ab)+){3,})\\1$", "abababab", false},
        {"^(((ab)+){3,})\\1$", "abababababab", true},
        {"^(((a|b)*)*)\\1!$", As(2000) + "!", true},
        {"^(((a|b)*)*)\\1!$", As(2001) + "!", false},
    };
    for (const AnswerCase& c : cases) {
        const std::string shown = std::string("pattern \"") + c.pattern + "\" on " + std::to_string(c.text.size()) + " bytes";
        const pattern::Pattern parsed = pattern::ParsePattern(c.pattern);
        ASSERT_TRUE(parsed.Accepted()) << shown;
        const pattern::PreparedPattern prepared(parsed, c.text.size());
        EXPECT_EQ(pattern::SearchByBackReferenceStates(prepared, c.text), pattern::MatchIf(c.expected)) << shown;
        EXPECT_EQ(qs::TestSelection(c.pattern, c.text).kind, c.expected ? qs::FilterAnswer::Match : qs::FilterAnswer::NoMatch)
            << shown;
    }
}

// Where PCRE2 answers, the back-reference search gives the same answer. That is Perl's too,
// but for a group inside a repeated group: after a pass where it did not take part, PCRE2
// keeps what it matched in an earlier pass, and Perl forgets it ((a(b)?)+\2 on "abab").
TEST(BackReferenceAnswers, SameAnswersAsPcre2WhereItFinishes) {
    const AnswerCase cases[] = {
        {"(a)\\1", "xaax", true},       {"(a)\\1", "xax", false},          {"^(a|b)\\1*$", "abbb", false},
        {"^(a|b)\\1*$", "bbbb", true},  {"(\\w+) \\1", "the the", true},    {"(?i)(ab)\\1", "abAB", true},
        {"(a)|\\1b", "b", false},       {"^(a?)*\\1$", "aa", true},         {"^(a|)+\\1b$", "ab", true},
        {"\\b(\\w+)\\b.*\\b\\1\\b", "one two three two", true},             {"^(x)?\\1y", "y", false},
        {"(a(b)?)+\\2", "aba", false},  {"(a(b)?)+\\2", "abab", true},      {"^((a)|b)+\\2$", "abba", true},
    };
    for (const AnswerCase& c : cases) {
        const std::string shown = std::string("pattern \"") + c.pattern + "\" on \"" + c.text + '"';
        const pattern::Pattern parsed = pattern::ParsePattern(c.pattern);
        ASSERT_TRUE(parsed.Accepted()) << shown;
        const pattern::PreparedPattern prepared(parsed, c.text.size());
        EXPECT_EQ(pattern::SearchByBacktracking(prepared, c.text, pattern::BudgetLimit(prepared)), pattern::MatchIf(c.expected))
            << shown << " (PCRE2)";
        EXPECT_EQ(pattern::SearchByBackReferenceStates(prepared, c.text), pattern::MatchIf(c.expected)) << shown;
    }
}

// Three groups named by back-references, each in a repeat: the ways to place them grow as a
// power of the text's length, for every backtracking engine.
TEST(BackReferenceAnswers, WhatStaysOutOfReachGivesUp) {
    const std::string text = As(120) + "bb";
    EXPECT_EQ(qs::TestSelection("^(a*)*(a*)*(a*)*\\1\\2\\3b$", text).kind, qs::FilterAnswer::GaveUp);
}

}  // namespace
