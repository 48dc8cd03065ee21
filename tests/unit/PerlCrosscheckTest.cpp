// The selection filter against Perl's answers on generated patterns, in the subset of the
// pattern language where the two agree (see tests/crosscheck/generate.pl, which wrote them).
// Each pattern runs through the filter and through each matcher on its own: the backtracking
// matcher (interpreter and JIT) and, with back-references, the back-reference search, or
// without them the lazy DFA and PCRE2's DFA matcher; all must give Perl's answer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "search/SelectionFilter.h"
#include "search/pattern/BackReferenceSearch.h"
#include "search/pattern/BacktrackingSearch.h"
#include "search/pattern/LazyDfaSearch.h"
#include "search/pattern/PatternParser.h"
#include "search/pattern/Pcre2DfaSearch.h"
#include "search/pattern/PreparedPattern.h"
#include "tests/support/PluginFolder.h"
#include "tests/support/PercentEscapes.h"

namespace {

namespace pattern = qs::pattern;

using qs::test::Unescape;

TEST(PerlCrosscheck, SameAnswersAsPerl) {
    std::istringstream file(qs_test::ReadFile(qs_test::SourceFile("tests/data/patterns/perl-crosscheck.txt")));
    std::string line;
    int cases = 0;
    int matching = 0;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        ASSERT_NE(second, std::string::npos) << "line " << number;
        const bool expected = line.substr(0, first) == "1";
        const std::string configured = Unescape(line.substr(first + 1, second - first - 1));
        const std::string text = Unescape(line.substr(second + 1));
        const std::string shown = "line " + std::to_string(number) + ": pattern \"" + configured + "\" on \"" + text + '"';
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
