// \w, \b and [a-z] know the ASCII letters only: in the pattern of an entry written for a
// language of another script, they never match its words' letters.
#pragma once
#include <string>
#include <vector>

#include "search/pattern/PatternTree.h"

namespace qs::check {

// One note per such class in the pattern, with what to write instead in this system's code
// page; none where the code page's own letters are Latin ones. The pattern must be accepted.
std::vector<std::string> AsciiOnlyClassNotes(const pattern::Pattern& pattern);

}  // namespace qs::check
