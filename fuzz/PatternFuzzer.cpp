// The selection filter on a configured pattern and a selection, separated by a zero byte: the
// parse, the test as a run makes it, and each route on its own. Without back-references the
// lazy DFA and PCRE2's DFA matcher must give the filter's answer, and the backtracking
// matcher (interpreter and JIT) the same answer wherever it decides. The backtracking route's work is bounded and the DFA
// route's is linear in the text, so every input must finish quickly (libFuzzer's -timeout).
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/FuzzInput.h"
#include "search/SelectionFilter.h"
#include "search/pattern/PatternMatcher.h"
#include "search/pattern/PatternParser.h"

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

    std::optional<bool> dfa;
    if (!parsed.hasBackReferences) {
        // The lazy DFA declines counts in the thousands, PCRE2's DFA counts it cannot compile;
        // where either decides, it gives the filter's answer.
        dfa = pattern::SearchText(parsed, text, {pattern::MatchRoute::Dfa});
        if (dfa && *dfa != matches) std::abort();
        const std::optional<bool> pcre2Dfa = pattern::SearchText(parsed, text, {pattern::MatchRoute::Pcre2Dfa});
        if (pcre2Dfa && *pcre2Dfa != matches) std::abort();
        if (!dfa) dfa = pcre2Dfa;
    }
    for (const pattern::MatchEngine engine : {pattern::MatchEngine::Interpreter, pattern::MatchEngine::Jit}) {
        const std::optional<bool> backtracking =
            pattern::SearchText(parsed, text, {pattern::MatchRoute::Backtracking, engine});
        if (backtracking && dfa && *backtracking != *dfa) std::abort();
    }
    return 0;
}
