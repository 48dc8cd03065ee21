// The selection filter on a configured pattern and a selection, separated by a zero byte: the
// parse, the test as a run makes it, and each matcher on its own, compared on the filter's four
// answers (match, no match, gave up, refused). A refusal comes from the parse alone. Without
// back-references the filter decides wherever the program is built for the text's length
// (beyond it, copies of counted repeats inside counted repeats, it may give up), and the lazy
// DFA and PCRE2's DFA matcher must give its answer wherever they take the pattern, the
// backtracking matcher (interpreter and JIT) wherever it decides. With back-references, the search that never tries a state twice
// gives PCRE2's backtracking answer wherever both decide. On a text of up to 64 bytes, where
// PCRE2's backtracking decides within a small match limit, the filter must decide too, the
// same way: its giving up there is as much a fault as a wrong answer. Backtracking's work is
// bounded and the DFAs' is linear in the text, so every input must finish quickly
// (libFuzzer's -timeout).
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

    const qs::FilterAnswer filter = qs::TestSelection(configured, text);
    if (text.empty() && filter.kind != qs::FilterAnswer::NoMatch) std::abort();
    if (!text.empty() && configured.empty() && filter.kind != qs::FilterAnswer::Match) std::abort();
    if (configured.empty() || text.empty()) return 0;

    const pattern::Pattern parsed = pattern::ParsePattern(configured);
    if (parsed.Accepted() != (filter.kind != qs::FilterAnswer::PatternRefused)) std::abort();
    if (!parsed.Accepted()) return 0;

    const bool decided = filter.kind == qs::FilterAnswer::Match || filter.kind == qs::FilterAnswer::NoMatch;
    const pattern::SearchAnswer answer = decided ? pattern::MatchIf(filter.Passes()) : pattern::SearchAnswer::GaveUp;
    const pattern::PreparedPattern prepared(parsed, text.size());
    // A pattern without back-references whose program is built gets its answer.
    if (!parsed.hasBackReferences && !decided && prepared.Compiled()) std::abort();
    const auto agrees = [&](pattern::SearchAnswer other) { return !pattern::Decided(other) || other == answer; };

    // PCRE2's backtracking on a short text with a small match limit: where it decides, so
    // must the filter.
    constexpr std::size_t kShortText = 64;
    constexpr std::uint64_t kSmallMatchLimit = 100000;
    if (text.size() <= kShortText) {
        const pattern::SearchAnswer quick = pattern::SearchByBacktracking(
            prepared, text, {kSmallMatchLimit, false}, pattern::MatchEngine::Interpreter);
        if (pattern::Decided(quick) && quick != answer) std::abort();
    }

    // Where a matcher decides a pattern without back-references, it gives the filter's answer.
    // The lazy DFA decides wherever it takes the pattern; PCRE2's DFA may give up where its
    // workspace would grow too large. Backtracking runs on back-references too, for its bounds.
    const bool compared = !parsed.hasBackReferences;
    if (compared) {
        if (pattern::LazyDfaApplies(prepared) && pattern::SearchByLazyDfa(prepared, text) != answer) std::abort();
        if (!agrees(pattern::SearchByPcre2Dfa(prepared, text))) std::abort();
    }
    // On short texts only, where its states are few: on long ones it may run to its bound.
    const pattern::SearchAnswer states = parsed.hasBackReferences && text.size() <= kShortText
                                             ? pattern::SearchByBackReferenceStates(prepared, text)
                                             : pattern::SearchAnswer::GaveUp;
    if (!agrees(states)) std::abort();
    for (const pattern::MatchEngine engine : {pattern::MatchEngine::Interpreter, pattern::MatchEngine::Jit}) {
        const pattern::SearchAnswer backtracking =
            pattern::SearchByBacktracking(prepared, text, pattern::BudgetLimit(prepared), engine);
        if (decided && !agrees(backtracking)) std::abort();
        if (pattern::Decided(states) && pattern::Decided(backtracking) && states != backtracking) std::abort();
    }
    return 0;
}
