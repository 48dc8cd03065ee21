// The exact search for a pattern with back-references, where PCRE2's backtracking gave up.
//
// It backtracks over the program (Program.h) as PCRE2 would, but remembers every
// state it has left behind at a split: the step, the position, and the registers that decide
// what can still match (where the groups that back-references name start and end, and where
// each pass of a loop that may match nothing began). Reaching a state again can find nothing
// new, so it is not searched again. The groups no back-reference names keep no registers, so
// the countless ways of splitting a text among nested repeats, such as (([\S]*)+)\1, are one
// state each: the work grows with the text's length times the program, times the positions
// the named groups can take. Patterns whose named groups can take very many positions at once
// stay out of reach of every backtracking engine (several groups named by back-references,
// each inside a repeat); for them the search gives up at its bound.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "search/pattern/PreparedPattern.h"
#include "search/pattern/SearchAnswer.h"

namespace qs::pattern {

// The bound: steps of the program (a byte compared by a back-reference counts as one), and
// the memory of the record and of the ways still to try. About a second on a slow machine.
constexpr std::uint64_t kBaseStateSteps = 4000000;
constexpr std::uint64_t kStateStepsPerByte = 64;
constexpr std::size_t kMostStateBytes = std::size_t{48} << 20;

// Within the bound of its steps and its memory; gives up beyond them, and where the program
// would be too large (repeat counts in the thousands).
SearchAnswer SearchByBackReferenceStates(const PreparedPattern& prepared, const std::string& text);

}  // namespace qs::pattern
