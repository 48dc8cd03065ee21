// The counts of a repeat as the engine runs them on a text of a known length. PCRE2 takes no
// count above 65535 and copies a repeated group once per count, so a count that no text of
// that length can use is cut to one it can, without changing whether the pattern matches;
// what remains above 65535 is written as several repeats in a row (Pcre2Text.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// The largest count of one PCRE2 quantifier.
constexpr std::uint64_t kLargestEngineCount = 65535;

struct EngineRepeat {
    bool never = false;  // the text is too short for the fewest copies: the item matches nothing
    std::uint64_t minimum = 1;
    std::uint64_t maximum = 1;
    bool unbounded = false;
    bool lazy = false;

    bool Once() const { return !never && minimum == 1 && maximum == 1 && !unbounded; }
    // Quantifiers in a row needed to write it, each within kLargestEngineCount: the minimum in
    // exact pieces, then the rest in optional ones (one for an unbounded rest).
    std::uint64_t Pieces() const;
};

// For a text of textLength bytes; with no length, the counts as written. A copy that only
// matches nothing, with no group a back-reference names, is taken at most once. An item that takes
// k >= 1 bytes a copy fits at most length / k copies: a minimum above that never matches, a
// maximum above it is cut to it (or dropped, for a group or where it is above 65535). An item that may match nothing needs at most length + 1 copies, as
// further copies all match nothing; that holds only without back-references (a copy that
// matches nothing may still change what a group captured), so those counts stay as written.
EngineRepeat RepeatForText(const Item& item, bool hasBackReferences, std::optional<std::size_t> textLength);

}  // namespace qs::pattern
