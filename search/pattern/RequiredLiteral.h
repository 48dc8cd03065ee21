// A run of bytes that every match of a pattern contains, read from its tree: a text without
// it cannot match, whatever else the pattern asks.
#pragma once
#include <string>
#include <vector>

#include "search/pattern/CharacterTables.h"
#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// The runs of fixed bytes of a pattern with one alternative (bytes matched a fixed number of
// times each, in a row; zero-width items such as \b in between do not break a run), each cut
// to its first kLongestRequiredLiteral bytes, longest first, at most kMostRequiredLiterals of
// them. None when there are none. `tables`: those the pattern is compiled with (under (?i) a
// letter is two possible bytes).
std::vector<std::string> RequiredLiterals(const Pattern& pattern, const CharacterTables& tables);

// The longest of them; empty when there is none.
std::string RequiredLiteral(const Pattern& pattern, const CharacterTables& tables);

constexpr std::size_t kLongestRequiredLiteral = 256;
constexpr std::size_t kMostRequiredLiterals = 4;

}  // namespace qs::pattern
