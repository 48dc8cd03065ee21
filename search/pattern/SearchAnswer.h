// What one engine, or the whole chain of them, answers for one text.
#pragma once

namespace qs::pattern {

enum class SearchAnswer {
    Match,
    NoMatch,
    // Stopped before it could tell, at a limit set on it: the work budget, one of PCRE2's own
    // limits (backtracking depth and memory, the JIT's stack, the DFA matcher's workspace), or
    // memory that ran out. Another engine may still tell.
    GaveUp,
    // PCRE2 could not compile the text written for it, or failed in a way no limit explains:
    // for a pattern the parser accepted, a fault of ours, or a pattern beyond PCRE2's size.
    Pcre2Failed,
};

constexpr bool Decided(SearchAnswer answer) { return answer == SearchAnswer::Match || answer == SearchAnswer::NoMatch; }

constexpr SearchAnswer MatchIf(bool matches) { return matches ? SearchAnswer::Match : SearchAnswer::NoMatch; }

}  // namespace qs::pattern
