// The bytes a match can begin with, read from the tree: for a pattern anchored at the text's
// start, a text whose first byte is not among them cannot match, and that is told before
// anything is compiled.
#pragma once
#include <vector>

#include "search/pattern/ByteSet.h"
#include "search/pattern/PatternTree.h"

namespace qs::pattern {

struct StartBytes {
    ByteSet bytes;            // a match that takes a byte takes one of these first
    bool mayBeEmpty = false;  // a match may take no byte at all
};

// Assertions are passed over (so the bytes may be more than a match can begin with, never
// fewer); a back-reference may begin with any byte.
StartBytes FirstBytes(const std::vector<Alternative>& alternatives);

}  // namespace qs::pattern
