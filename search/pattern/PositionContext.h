// What the assertions of the pattern language look at: the kind of byte on either side of a
// position (the text's edge, LF, CR, a word byte, or any other), and whether an assertion
// holds between two such kinds.
#pragma once
#include <cstdint>

#include "search/pattern/PatternTree.h"

namespace qs::pattern {

enum Context : std::uint8_t { kEdge, kLineFeed, kCarriageReturn, kWordByte, kOtherByte, kContexts };

// The context a byte gives; `word`: the byte is a word byte under the pattern's tables.
constexpr Context ByteContext(unsigned byte, bool word) {
    return byte == '\n' ? kLineFeed : byte == '\r' ? kCarriageReturn : word ? kWordByte : kOtherByte;
}

constexpr bool IsWordContext(Context context) { return context == kWordByte; }

constexpr bool AssertionHolds(ItemKind assertion, Context before, Context after) {
    switch (assertion) {
    case ItemKind::TextStart: return before == kEdge;
    case ItemKind::TextEnd: return after == kEdge;
    case ItemKind::WordBoundary: return IsWordContext(before) != IsWordContext(after);
    case ItemKind::NotWordBoundary: return IsWordContext(before) == IsWordContext(after);
    // A line starts at the start, after LF, and after a CR not followed by LF; it ends at
    // the end, before CR, and before an LF not preceded by CR: CR LF is one break.
    case ItemKind::LineStart:
        return before == kEdge || before == kLineFeed || (before == kCarriageReturn && after != kLineFeed);
    case ItemKind::LineEnd:
        return after == kEdge || after == kCarriageReturn || (after == kLineFeed && before != kCarriageReturn);
    default: return false;
    }
}

}  // namespace qs::pattern
