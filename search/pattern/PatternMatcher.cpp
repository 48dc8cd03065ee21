// The choice of matcher for one test.
#include "search/pattern/PatternMatcher.h"

#include <algorithm>

#include "search/pattern/LiteralSearch.h"
#include "search/pattern/CharacterTables.h"
#include "search/pattern/DfaSearch.h"
#include "search/pattern/LazyDfaSearch.h"
#include "search/pattern/Pcre2Text.h"
#include "search/pattern/RequiredLiteral.h"
#include "search/pattern/WorkBound.h"
#include "search/pattern/WorkBudget.h"

namespace qs::pattern {

std::optional<bool> SearchText(const Pattern& pattern, const std::string& text, const MatchOptions& options) {
    if (!pattern.Accepted()) return false;
    const bool everything = options.metering == Metering::Always;
    const CharacterTables tables =
        BuildCharacterTables(pattern.ignoresCase || everything ? LetterCase::FromPlatform : LetterCase::Omitted);
    const bool dfaRoute = options.route == MatchRoute::Dfa || options.route == MatchRoute::Pcre2Dfa;
    if (!everything && !dfaRoute) {
        for (const std::string& literal : RequiredLiterals(pattern, tables)) {
            if (!ContainsLiteral(text, literal)) return false;
        }
    }
    const auto pcre2Dfa = [&]() -> std::optional<bool> {
        if (pattern.hasBackReferences) return std::nullopt;
        const std::optional<std::string> written = WritePcre2Pattern(pattern, text.size(), Pcre2Form::Dfa);
        if (!written) return std::nullopt;
        return SearchByDfa(*written, AnchoredAtTextStart(pattern.alternatives), text, tables);
    };
    if (options.route == MatchRoute::Pcre2Dfa) return pcre2Dfa();
    if (options.route == MatchRoute::Dfa) return SearchByLazyDfa(pattern, text, tables);
    const std::optional<std::string> pcre2Pattern = WritePcre2Pattern(pattern, text.size());
    if (!pcre2Pattern) {
        if (options.route != MatchRoute::Automatic || pattern.hasBackReferences) return std::nullopt;
        return SearchByLazyDfa(pattern, text, tables);
    }

    const std::uint64_t budget = SearchBudget(text.size());
    const std::optional<SearchWorkBound> bound = BoundSearchWork(pattern, tables, text.size());
    const bool withinBudget = bound && bound->Units(text.size()) <= static_cast<double>(budget);
    if (options.route == MatchRoute::Backtracking || pattern.hasBackReferences) {
        return SearchByBacktracking(*pcre2Pattern, text, tables, options.engine, everything || !withinBudget, budget);
    }
    if (withinBudget) {
        if (const std::optional<bool> answer =
                SearchByBacktracking(*pcre2Pattern, text, tables, options.engine, false, budget)) {
            return answer;
        }
    }
    if (const std::optional<bool> answer = SearchByLazyDfa(pattern, text, tables)) return answer;
    // Repeat counts too large for the lazy DFA. Where the bound holds the backtracking work
    // linear in the text, it beats PCRE2's DFA matcher, which keeps a thread for every count.
    if (bound) {
        const auto linearBudget = static_cast<std::uint64_t>(std::min(2 * bound->Units(text.size()), 1e18));
        if (const std::optional<bool> answer = SearchByBacktracking(*pcre2Pattern, text, tables, options.engine, true,
                                                                    std::max(budget, linearBudget))) {
            return answer;
        }
    }
    return pcre2Dfa();
}

}  // namespace qs::pattern
