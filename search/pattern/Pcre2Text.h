// The PCRE2 text of a pattern tree.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// A PCRE2 pattern with the tree's meaning, for PCRE2 compiled with PCRE2_DOTALL and nothing
// else that changes meaning, with the character tables of BuildCharacterTables(): ^ $ \Z,
// the dot without s, the flags r g m x and all literal bytes are spelled out explicitly, and
// only i is left to PCRE2, as inline (?i) and (?-i) before the items that need it. Groups
// capture only where a back-reference may read them.
//
// Repeat counts are those of RepeatForText() for a text of textLength bytes (none: as
// written). Nothing when the counts still need more quantifiers in a row than any PCRE2
// pattern could hold, or a group's count is beyond PCRE2's; the pattern is accepted.
//
// For the DFA matcher, a byte repeated without an upper count is written as its fixed copies
// followed by a repeat from zero (\d+ as \d{1}\d{0,}): the DFA matcher keeps, with every
// thread in a repeat from one upwards, the number of bytes it took, so that threads that
// started at different places never merge and their number grows with the text; in a
// repeat from zero they carry no count and merge.
enum class Pcre2Form { Backtracking, Dfa };
std::optional<std::string> WritePcre2Pattern(const Pattern& pattern, std::optional<std::size_t> textLength,
                                             Pcre2Form form = Pcre2Form::Backtracking);

}  // namespace qs::pattern
