// The selection filter against Perl on generated back-reference patterns and texts
// (tests/crosscheck/backreferences.pl writes them at test time, with Perl's answers): every
// case Perl answers in time, the filter answers the same, without giving up. The file comes in
// QS_PERL_CASES; the CTest test perl_backreferences sets it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "search/SelectionFilter.h"
#include "search/pattern/BacktrackingSearch.h"
#include "search/pattern/PatternParser.h"
#include "search/pattern/PreparedPattern.h"
#include "tests/support/PluginFolder.h"
#include "tests/support/CrosscheckCases.h"

namespace {

const char* AnswerName(qs::FilterAnswer::Kind kind) {
    switch (kind) {
    case qs::FilterAnswer::Match: return "match";
    case qs::FilterAnswer::NoMatch: return "no match";
    case qs::FilterAnswer::GaveUp: return "gave up";
    case qs::FilterAnswer::PatternRefused: return "pattern refused";
    }
    return "?";
}

TEST(PerlBackReferences, SameAnswersAsPerl) {
    const char* cases = std::getenv("QS_PERL_CASES");
    ASSERT_NE(cases, nullptr) << "QS_PERL_CASES names no file of cases";
    int count = 0;
    int matching = 0;
    int beyondPcre2 = 0;
    for (const qs::test::CrosscheckCase& c : qs::test::ReadCrosscheckCases(qs_test::ReadFile(cases))) {
        const bool expected = c.matches;
        const std::string& configured = c.pattern;
        const std::string& text = c.text;
        const qs::FilterAnswer answer = qs::TestSelection(configured, text);
        EXPECT_EQ(std::string(AnswerName(answer.kind)),
                  AnswerName(expected ? qs::FilterAnswer::Match : qs::FilterAnswer::NoMatch))
            << c.Shown();
        const qs::pattern::Pattern parsed = qs::pattern::ParsePattern(configured);
        if (parsed.Accepted()) {
            const qs::pattern::PreparedPattern prepared(parsed, text.size());
            beyondPcre2 += !qs::pattern::Decided(
                qs::pattern::SearchByBacktracking(prepared, text, qs::pattern::BudgetLimit(prepared)));
        }
        ++count;
        matching += expected;
    }
    EXPECT_GE(count, 100);
    // Cases where PCRE2's backtracking gives up within its budget: what the test is about.
    EXPECT_GT(beyondPcre2, 0) << "no case needs more than PCRE2's budget";
    std::printf("%d cases, %d matching, %d beyond PCRE2's budget\n", count, matching, beyondPcre2);
    EXPECT_GT(matching, count / 6) << "too few matching cases to tell anything";
}

}  // namespace
