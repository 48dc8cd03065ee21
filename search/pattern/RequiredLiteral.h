// A run of bytes that every match of a pattern contains, read from its tree: a text without
// it cannot match, whatever else the pattern asks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// A run of bytes that every match contains, and how far into the text it can end.
struct RequiredRun {
    static constexpr std::uint64_t kAnywhere = UINT64_MAX;

    std::string bytes;
    // Every match that holds the run has it end at or before this offset of the text: where the
    // pattern is anchored at the text's start with items of bounded length before the run
    // (^(https?|ftp):// holds "://" within its first 8 bytes). kAnywhere: no such bound.
    std::uint64_t latestEnd = kAnywhere;

    bool operator==(const std::string& other) const { return bytes == other; }
};

// The runs of fixed bytes of a pattern with one alternative (bytes matched a fixed number of
// times each, in a row; zero-width items such as \b in between do not break a run), each cut
// to its first kLongestRequiredLiteral bytes, longest first, at most kMostRequiredLiterals of
// them. None when there are none. Under (?i) a letter is two possible bytes: no run.
std::vector<RequiredRun> RequiredLiterals(const Pattern& pattern);

// The longest of them; empty when there is none.
std::string RequiredLiteral(const Pattern& pattern);

constexpr std::size_t kLongestRequiredLiteral = 256;
constexpr std::size_t kMostRequiredLiterals = 4;

}  // namespace qs::pattern
