// One test of a text against a parsed pattern: the pattern prepared for the text
// (PreparedPattern.h), then the matchers in turn until one answers.
//
// - A text that lacks one of the runs of bytes every match needs (RequiredLiteral.h) is
//   refused after fast scans, before anything is compiled.
// - A pattern with back-references, which only backtracking can match, runs through PCRE2's
//   backtracking matcher within the work budget (WorkBudget.h); when the budget is spent, the
//   back-reference search (BackReferenceSearch.h), which never tries a state twice, answers
//   within a bound of its own, or gives up.
// - A pattern whose work on this text is bounded well inside the budget (WorkBound.h) runs
//   through the backtracking matcher (the JIT on long texts) without the meter: the fastest
//   way for the patterns a configuration typically holds.
// - Any other pattern, and one whose backtracking stopped at one of PCRE2's limits, is
//   answered by our lazy DFA (LazyDfaSearch.h), in time linear in the text. Where its
//   automaton would be too large (repeat counts in the thousands), the backtracking matcher
//   answers where a bound shows its work linear in the text, else PCRE2's DFA matcher
//   (Pcre2DfaSearch.h), also linear in the text but with a larger factor.
//
// Every pattern without back-references gets its answer; one with back-references gets it
// except where the bound of the back-reference search ends it.
#pragma once
#include <string>

#include "search/pattern/BacktrackingSearch.h"
#include "search/pattern/PatternTree.h"
#include "search/pattern/SearchAnswer.h"

namespace qs::pattern {

// The pattern must be accepted. `engine`: that of the backtracking matcher.
SearchAnswer SearchText(const Pattern& pattern, const std::string& text, MatchEngine engine = MatchEngine::Automatic);

// Whether SearchText may give up on some text of some length a host can hand over (up to
// INT32_MAX bytes); false where, at every length, the answer comes from a matcher that always
// gives one: backtracking whose bound keeps it within the budget, or the lazy DFA. The pattern
// must be accepted.
bool MayGiveUp(const Pattern& pattern);

}  // namespace qs::pattern
