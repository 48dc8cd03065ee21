// The chain of matchers, in the order they are tried.
#include "search/pattern/PatternMatcher.h"

#include <algorithm>
#include <cstdint>

#include "search/pattern/BackReferenceSearch.h"
#include "search/pattern/LazyDfaSearch.h"
#include "search/pattern/Pcre2DfaSearch.h"
#include "search/pattern/PreparedPattern.h"

namespace qs::pattern {

SearchAnswer SearchText(const Pattern& pattern, const std::string& text, MatchEngine engine) {
    const PreparedPattern prepared(pattern, text.size());
    if (!prepared.MayMatch(text)) return SearchAnswer::NoMatch;

    // Only backtracking takes back-references: PCRE2's within the budget, the fastest where it
    // answers, then the search that never tries a state twice.
    if (pattern.hasBackReferences) {
        const SearchAnswer answer = SearchByBacktracking(prepared, text, BudgetLimit(prepared), engine);
        return Decided(answer) ? answer : SearchByBackReferenceStates(prepared, text);
    }

    if (BacktrackingApplies(prepared) && prepared.WorkFitsBudget()) {
        const SearchAnswer answer = SearchByBacktracking(prepared, text, {prepared.Budget(), false}, engine);
        if (Decided(answer)) return answer;
    }
    if (LazyDfaApplies(prepared)) {
        const SearchAnswer answer = SearchByLazyDfa(prepared, text);
        if (Decided(answer)) return answer;
    }
    // Where the bound holds the backtracking work linear in the text, backtracking beats PCRE2's
    // DFA matcher, which keeps a thread for every repeat count.
    if (BacktrackingApplies(prepared) && prepared.Bound()) {
        const double linear = std::min(2 * prepared.Bound()->Units(text.size()), 1e18);
        const WorkLimit limit{std::max(prepared.Budget(), static_cast<std::uint64_t>(linear)), true};
        const SearchAnswer answer = SearchByBacktracking(prepared, text, limit, engine);
        if (Decided(answer)) return answer;
    }
    return Pcre2DfaApplies(prepared) ? SearchByPcre2Dfa(prepared, text) : SearchAnswer::GaveUp;
}

bool MayGiveUp(const Pattern& pattern) {
    // Lengths in intervals [low, high], each judged as prepared for its longest text: repeat
    // counts are cut to the length, so the NFA only grows with it (a lazy DFA that takes the
    // longest text takes every text of the interval), and so does the work bound, which is
    // linear in the length like the budget (a bound within the budget at both ends of the
    // interval, for the counts of its longest text, is within it for every text between).
    for (std::uint64_t low = 0, high = 1; low <= INT32_MAX; low = high + 1, high = std::min<std::uint64_t>(2 * high + 1, INT32_MAX)) {
        const PreparedPattern prepared(pattern, high);
        const bool bounded = prepared.Bound() && prepared.Bound()->FitsBudget(low) && prepared.Bound()->FitsBudget(high);
        if (bounded) continue;
        if (pattern.hasBackReferences || !LazyDfaApplies(prepared)) return true;
    }
    return false;
}

}  // namespace qs::pattern
