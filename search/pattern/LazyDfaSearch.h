// A matcher of our own for patterns without back-references: the tree becomes a small
// automaton over bytes (each repeat written out as its copies), whose deterministic states are
// built as the text first needs them and kept for the rest of it. Each byte of the text then
// costs one look-up in a table, whatever the pattern, where PCRE2's DFA matcher compares every
// pair of its live threads at every byte, which grows with the square of their number: a
// pattern such as ((a{1,10}){1,10}){1,10}b keeps a thousand of them alive.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "search/pattern/CharacterTables.h"
#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// Whether the pattern (without back-references) matches anywhere in text. Nothing when its
// automaton would be too large (repeat counts in the thousands), or memory runs out.
std::optional<bool> SearchByLazyDfa(const Pattern& pattern, const std::string& text, const CharacterTables& tables);

}  // namespace qs::pattern
