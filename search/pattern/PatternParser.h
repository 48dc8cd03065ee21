// Reads a configured pattern, written in the selection filter's own pattern language, into
// its one model (PatternTree.h).
#pragma once
#include <string>
#include <string_view>

#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// The language: literals, the dot, bracket expressions, capturing groups (at most 14),
// alternation, the quantifiers * + ? {n} {n,} {n,m} with an optional lazy "?", ^ $ \A \Z,
// \d \D \w \W \s \S \b \B, back-references \1 to \9, \t \n \r \f \a \e, \xHH and \x{H...},
// a backslash before any other character for that character, (?flags) with i r s g m x and
// "-", and (?#comments). Every other "(?" form is refused, as is anything malformed. The
// reading goes on past a fault where the rest of the pattern can still be read, so that the
// result names every fault it can find. What the language reads as plain characters but other
// pattern languages read as syntax (\p{L}, [[:digit:]], \{5\}, /.../) is recorded beside the
// faults.
Pattern ParsePattern(std::string_view configured);

}  // namespace qs::pattern
