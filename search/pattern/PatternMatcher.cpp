// The chain of matchers, in the order they are tried.
#include "search/pattern/PatternMatcher.h"

#include <algorithm>

#include "search/pattern/BackReferenceSearch.h"
#include "search/pattern/LazyDfaSearch.h"
#include "search/pattern/Pcre2DfaSearch.h"
#include "search/pattern/PreparedPattern.h"

namespace qs::pattern {

SearchAnswer SearchText(const Pattern& pattern, const std::string& text, MatchEngine engine) {
    const PreparedPattern prepared(pattern, text.size());
    if (!prepared.HoldsRequiredLiterals(text)) return SearchAnswer::NoMatch;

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

}  // namespace qs::pattern
