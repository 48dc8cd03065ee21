// PCRE2's backtracking matcher (its interpreter or its JIT) on one text, within a limit on its
// work (WorkBudget.h). The only matcher for back-references.
#pragma once
#include <cstdint>
#include <string>

#include "search/pattern/PreparedPattern.h"
#include "search/pattern/SearchAnswer.h"

namespace qs::pattern {

enum class MatchEngine {
    Automatic,    // the JIT for long texts, where compiling it pays off, else the interpreter
    Interpreter,
    Jit,          // falls back to the interpreter where the JIT is unavailable
};

// The work one search may do: `units` of the meter where metered; without the meter, which
// costs a callout before every pattern item, PCRE2's match limit, for a search whose bound
// shows the units are never reached.
struct WorkLimit {
    std::uint64_t units = 0;
    bool metered = true;
};

// The text's work budget, metered unless the bound shows that the budget is never spent.
WorkLimit BudgetLimit(const PreparedPattern& prepared);

// It applies where the pattern has a PCRE2 text for the text's length.
bool BacktrackingApplies(const PreparedPattern& prepared);

// Gives up when the limit is reached or PCRE2 stops at one of its own (memory for
// backtracking, the JIT's stack), and where it does not apply.
SearchAnswer SearchByBacktracking(const PreparedPattern& prepared, const std::string& text, WorkLimit limit,
                                  MatchEngine engine = MatchEngine::Automatic);

}  // namespace qs::pattern
