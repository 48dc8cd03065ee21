// The selection filter on a configured pattern and a selection, separated by a zero byte: the
// parse, the test as a run makes it, and each matcher on its own. Without back-references the
// lazy DFA and PCRE2's DFA matcher must give the filter's answer wherever they take the
// pattern, and the backtracking matcher (interpreter and JIT) the same answer wherever it
// decides. With back-references, the search that never tries a state twice gives PCRE2's
// backtracking answer wherever both decide. Backtracking's work is bounded and the DFAs' is
// linear in the text, so every input must finish quickly (libFuzzer's -timeout).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "search/SelectionFilter.h"
#include "search/pattern/BackReferenceSearch.h"
#include "search/pattern/BacktrackingSearch.h"
#include "search/pattern/LazyDfaSearch.h"
#include "search/pattern/PatternParser.h"
#include "search/pattern/Pcre2DfaSearch.h"
#include "search/pattern/PreparedPattern.h"

namespace pattern = qs::pattern;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [configured, text] = qs_fuzz::SplitAtZero(data, size);
    // The configuration holds at most 255 characters of a pattern.
    if (configured.size() > 255) return -1;

    const bool matches = qs::SelectionMatches(configured, text);
    if (text.empty() && matches) std::abort();
    if (!text.empty() && configured.empty() && !matches) std::abort();

    const pattern::Pattern parsed = pattern::ParsePattern(configured);
    if (!parsed.Accepted()) {
        if (matches && !configured.empty()) std::abort();  // a refused pattern never matches
        return 0;
    }
    if (configured.empty() || text.empty()) return 0;

    // Where a matcher decides a pattern without back-references, it gives the filter's answer.
    // The lazy DFA decides wherever it takes the pattern; PCRE2's DFA may give up where its
    // workspace would grow too large. Backtracking runs on back-references too, for its bounds.
    const bool compared = !parsed.hasBackReferences;
    const pattern::SearchAnswer answer = pattern::MatchIf(matches);
    const pattern::PreparedPattern prepared(parsed, text.size());
    if (compared) {
        if (pattern::LazyDfaApplies(prepared) && pattern::SearchByLazyDfa(prepared, text) != answer) std::abort();
        const pattern::SearchAnswer pcre2Dfa = pattern::SearchByPcre2Dfa(prepared, text);
        if (pattern::Decided(pcre2Dfa) && pcre2Dfa != answer) std::abort();
    }
    // On short texts only, where its states are few: on long ones it may run to its bound.
    const pattern::SearchAnswer states = parsed.hasBackReferences && text.size() <= 64
                                             ? pattern::SearchByBackReferenceStates(prepared, text)
                                             : pattern::SearchAnswer::GaveUp;
    for (const pattern::MatchEngine engine : {pattern::MatchEngine::Interpreter, pattern::MatchEngine::Jit}) {
        const pattern::SearchAnswer backtracking =
            pattern::SearchByBacktracking(prepared, text, pattern::BudgetLimit(prepared), engine);
        if (compared && pattern::Decided(backtracking) && backtracking != answer) std::abort();
        if (pattern::Decided(states) && pattern::Decided(backtracking) && states != backtracking) std::abort();
    }
    return 0;
}
