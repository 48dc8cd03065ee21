// PCRE2's backtracking matcher (its interpreter or its JIT) on one text, within the work
// budget of WorkBudget.h.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "search/pattern/CharacterTables.h"

namespace qs::pattern {

enum class MatchEngine {
    Automatic,    // the JIT for long texts, where compiling it pays off, else the interpreter
    Interpreter,
    Jit,          // falls back to the interpreter where the JIT is unavailable
};

// Whether pcre2Pattern (Pcre2Text.h) matches anywhere in text; nothing when the search stopped
// before it could tell: the meter's budget was spent, or PCRE2 stopped at one of its own
// limits (memory for backtracking, the JIT's stack) or failed. `budget`: the units the meter
// may charge (metered) or PCRE2's match limit (unmetered, where a bound on the work shows
// that it is never reached).
std::optional<bool> SearchByBacktracking(const std::string& pcre2Pattern, const std::string& text,
                                         const CharacterTables& tables, MatchEngine engine, bool metered,
                                         std::uint64_t budget);

}  // namespace qs::pattern
