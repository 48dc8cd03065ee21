// The checker's statements about a pattern agree with the filter the plug-in runs: a pattern
// the checker calls refused is refused on every selection, one it says nothing about is
// answered on every selection (never a stop), and a stop it warns of happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/SelectionFilter.h"
#include "tools/check/PatternCheck.h"

namespace {

using qs::FilterAnswer;
using qs::check::PatternProblem;

struct VerdictCase {
    const char* pattern;
    std::vector<std::string> texts;
    bool refused;  // the checker: no selection ever passes
    bool mayStop;  // the checker: the search may stop
};

bool Has(const std::vector<PatternProblem>& problems, PatternProblem::Kind kind) {
    for (const PatternProblem& problem : problems)
        if (problem.kind == kind) return true;
    return false;
}

TEST(PatternVerdict, TheCheckerSaysWhatTheFilterDoes) {
    const std::string longAs(100000, 'a');
    const VerdictCase cases[] = {
        // Counts beyond what PCRE2 compiles for the longest selection: the filter still answers
        // short selections, and stops on long ones.
        {"(a{0,60000}){0,60000}b", {"aab", "aac", "b"}, false, true},
        {"^\\d{5}$", {"75001", "7500", longAs}, false, false},
        {"(a+)+$", {longAs + "b", longAs}, false, false},
        {"(([\\S]*)+)\\1", {"abcdefghijklmnopqrs!", "x"}, false, true},
        {"^(ab", {"ab", "abc"}, true, false},
        {"(?<name>x)", {"x"}, true, false},
    };
    for (const VerdictCase& c : cases) {
        const std::vector<PatternProblem> problems = qs::check::JudgePattern(c.pattern).problems;
        EXPECT_EQ(Has(problems, PatternProblem::Refused), c.refused) << c.pattern;
        EXPECT_EQ(Has(problems, PatternProblem::WorkBudget), c.mayStop) << c.pattern;
        for (const std::string& text : c.texts) {
            const FilterAnswer::Kind answer = qs::TestSelection(c.pattern, text).kind;
            const std::string shown = std::string(c.pattern) + " on " + text.substr(0, 20);
            if (c.refused) {
                EXPECT_EQ(answer, FilterAnswer::PatternRefused) << shown;
            }
            if (!c.mayStop) {
                EXPECT_NE(answer, FilterAnswer::GaveUp) << shown;
            }
        }
    }
    EXPECT_EQ(qs::TestSelection("(a{0,60000}){0,60000}b", "aab").kind, FilterAnswer::Match);
    // Millions of repeat counts at each of 20,000 bytes: once hours of work, now a stop.
    EXPECT_EQ(qs::TestSelection("(a{0,60000}){0,60000}b", std::string(20000, 'a') + "b").kind, FilterAnswer::GaveUp)
        << "the stop the checker warns of";
    // Beyond 65,535 bytes the counts are cut to one loop, and the answer is exact again.
    EXPECT_EQ(qs::TestSelection("(a{0,60000}){0,60000}b", longAs + "b").kind, FilterAnswer::Match);
}

}  // namespace
