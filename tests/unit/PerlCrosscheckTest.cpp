// The selection filter against Perl's answers on generated patterns, in the subset of the
// pattern language where the two agree (see tests/crosscheck/generate.pl, which wrote them).
// Each pattern runs through the filter and through each matcher on its own: the backtracking
// matcher (interpreter and JIT) and, with back-references, the back-reference search, or
// without them the lazy DFA and PCRE2's DFA matcher; all must give Perl's answer.
#include <gtest/gtest.h>

#include <string>

#include "search/SelectionFilter.h"
#include "search/pattern/BackReferenceSearch.h"
#include "search/pattern/BacktrackingSearch.h"
#include "search/pattern/LazyDfaSearch.h"
#include "search/pattern/PatternParser.h"
#include "search/pattern/Pcre2DfaSearch.h"
#include "search/pattern/PreparedPattern.h"
#include "tests/support/PluginFolder.h"
#include "tests/support/CrosscheckCases.h"

namespace {

namespace pattern = qs::pattern;

TEST(PerlCrosscheck, SameAnswersAsPerl) {
    int cases = 0;
    int matching = 0;
    for (const qs::test::CrosscheckCase& c :
         qs::test::ReadCrosscheckCases(qs_test::ReadFile(qs_test::SourceFile("tests/data/patterns/perl-crosscheck.txt")))) {
        const bool expected = c.matches;
        const std::string& configured = c.pattern;
        const std::string& text = c.text;
        const std::string shown = c.Shown();
        EXPECT_EQ(qs::SelectionMatches(configured, text), expected) << shown;
        const pattern::Pattern parsed = pattern::ParsePattern(configured);
        ASSERT_TRUE(parsed.Accepted()) << shown;
        const pattern::PreparedPattern prepared(parsed, text.size());
        for (const pattern::MatchEngine engine : {pattern::MatchEngine::Interpreter, pattern::MatchEngine::Jit}) {
            EXPECT_EQ(pattern::SearchByBacktracking(prepared, text, pattern::BudgetLimit(prepared), engine),
                      pattern::MatchIf(expected))
                << shown << " (backtracking, engine " << static_cast<int>(engine) << ")";
        }
        if (parsed.hasBackReferences) {
            EXPECT_EQ(pattern::SearchByBackReferenceStates(prepared, text), pattern::MatchIf(expected))
                << shown << " (back-reference search)";
        } else {
            EXPECT_EQ(pattern::SearchByLazyDfa(prepared, text), pattern::MatchIf(expected)) << shown << " (DFA)";
            EXPECT_EQ(pattern::SearchByPcre2Dfa(prepared, text), pattern::MatchIf(expected))
                << shown << " (PCRE2's DFA)";
        }
        ++cases;
        matching += expected;
    }
    EXPECT_GE(cases, 300);
    EXPECT_GT(matching, cases / 5) << "too few matching cases to tell anything";
}

}  // namespace
