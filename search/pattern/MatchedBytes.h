// The bytes a byte item of the tree matches, letter case applied.
#pragma once
#include "search/pattern/ByteSet.h"
#include "search/pattern/CharacterTables.h"
#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// `tables`: those the pattern is compiled with, for its classes and, under (?i), the other
// case of every byte written (not of the class escapes' bytes, as PCRE2 does). Negation
// comes last: [^a] under (?i) matches neither a nor A.
ByteSet MatchedBytes(const Item& item, const CharacterTables& tables);

}  // namespace qs::pattern
