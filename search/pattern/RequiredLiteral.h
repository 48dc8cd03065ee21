// A run of bytes that every match of a pattern contains, read from its tree: a text without
// it cannot match, whatever else the pattern asks.
#pragma once
#include <string>

#include "search/pattern/CharacterTables.h"
#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// The longest such run among the fixed bytes of a pattern with one alternative (bytes
// matched a fixed number of times each, in a row; zero-width items such as \b in between do
// not break it), cut to its first kLongestRequiredLiteral bytes. Empty when there is none.
// `tables`: those the pattern is compiled with (under (?i) a letter is two possible bytes).
std::string RequiredLiteral(const Pattern& pattern, const CharacterTables& tables);

constexpr std::size_t kLongestRequiredLiteral = 256;

}  // namespace qs::pattern
