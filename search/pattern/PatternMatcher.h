// One test of a text against a parsed pattern: which of PCRE2's matchers answers, and how.
//
// - A text that lacks one of the runs of bytes every match needs (RequiredLiteral.h) is
//   refused after fast scans, before anything is compiled.
// - A pattern whose work on this text is bounded well inside the budget (WorkBound.h) runs
//   through the backtracking matcher (the JIT on long texts) without the meter: the fastest
//   way for the patterns a configuration typically holds.
// - Any other pattern without back-references, and one whose backtracking stopped at one of
//   PCRE2's limits, is answered by a DFA: our lazy DFA (LazyDfaSearch.h), in time linear in
//   the text; where its automaton would be too large (repeat counts in the thousands), by the
//   backtracking matcher where a bound shows its work linear in the text, else by PCRE2's DFA
//   matcher (DfaSearch.h), also linear in the text but with a larger factor.
// - A pattern with back-references, which only backtracking can match, runs within the work
//   budget (WorkBudget.h); when the budget is spent, the answer is "no match".
#pragma once
#include <optional>
#include <string>

#include "search/pattern/BacktrackingSearch.h"
#include "search/pattern/PatternTree.h"

namespace qs::pattern {

enum class MatchRoute {
    Automatic,     // as above
    Backtracking,  // the backtracking matcher alone, within the budget
    Dfa,           // the lazy DFA alone; nothing for back-references or where it would be too large
    Pcre2Dfa,      // PCRE2's DFA matcher alone; nothing for a pattern with back-references
};

enum class Metering {
    WhereNeeded,  // the work meter only for patterns that could spend the budget
    Always,       // the meter for every pattern, every text searched by PCRE2, full tables
};

struct MatchOptions {
    MatchRoute route = MatchRoute::Automatic;
    MatchEngine engine = MatchEngine::Automatic;  // of the backtracking matcher
    Metering metering = Metering::WhereNeeded;    // of the backtracking matcher
};

// Whether the pattern matches anywhere in text; false for a refused pattern. Nothing when the
// route could not tell: backtracking that spent its budget or stopped at one of PCRE2's
// limits, the DFA asked for back-references, counts PCRE2 cannot take, a failure of PCRE2's.
// The automatic route tells for every pattern without back-references.
std::optional<bool> SearchText(const Pattern& pattern, const std::string& text, const MatchOptions& options = {});

}  // namespace qs::pattern
