// Bracket expressions of the pattern language: [abc], [a-z], [^\d-].
#pragma once
#include "search/pattern/PatternCursor.h"
#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// Reads a bracket expression, the cursor standing on its "[", into the members of a byte
// item. With cyrillicRanges (the r flag) the ranges \xE0-\xFF, \xC0-\xDF and \xE0-\xDF take in
// the yo letters as the flag says. A bad \x escape or a range whose end lies below its start
// is added to the pattern's refusals and left out, and the reading goes on; false when the
// expression is never closed, which leaves nothing more to read. POSIX classes and escapes of
// other languages among the members are added to the pattern's foreign syntax.
bool ParseBracket(PatternCursor& cursor, bool cyrillicRanges, Item& item, Pattern& pattern);

}  // namespace qs::pattern
