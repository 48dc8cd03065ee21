// A matcher of our own for patterns without back-references: the pattern's program
// (Program.h) as an NFA, whose deterministic states are built as the text first needs them and kept for the rest of it.
// Each byte of the text then costs one look-up in a table, whatever the pattern, where PCRE2's
// DFA matcher compares every pair of its live threads at every byte, which grows with the
// square of their number: a pattern such as ((a{1,10}){1,10}){1,10}b keeps a thousand of them
// alive.
#pragma once
#include <string>

#include "search/pattern/PreparedPattern.h"
#include "search/pattern/SearchAnswer.h"

namespace qs::pattern {

// It applies where the pattern has a program for the text's length (repeat counts below the
// thousands) without a back-reference.
bool LazyDfaApplies(const PreparedPattern& prepared);

// Linear in the text; gives up only where memory runs out, and where it does not apply.
SearchAnswer SearchByLazyDfa(const PreparedPattern& prepared, const std::string& text);

}  // namespace qs::pattern
