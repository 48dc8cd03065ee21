// The choice of matcher for one test.
#include "search/pattern/PatternMatcher.h"

#include "search/LiteralSearch.h"
#include "search/pattern/CharacterTables.h"
#include "search/pattern/DfaSearch.h"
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
    if (!everything && options.route != MatchRoute::Dfa &&
        !ContainsLiteral(text, RequiredLiteral(pattern, tables))) {
        return false;
    }
    const auto dfa = [&]() -> std::optional<bool> {
        if (pattern.hasBackReferences) return std::nullopt;
        const std::optional<std::string> written = WritePcre2Pattern(pattern, text.size(), Pcre2Form::Dfa);
        if (!written) return std::nullopt;
        return SearchByDfa(*written, AnchoredAtTextStart(pattern.alternatives), text, tables);
    };
    if (options.route == MatchRoute::Dfa) return dfa();
    const std::optional<std::string> pcre2Pattern = WritePcre2Pattern(pattern, text.size());
    if (!pcre2Pattern) return std::nullopt;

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
    return dfa();
}

}  // namespace qs::pattern
