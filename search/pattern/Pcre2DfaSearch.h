// PCRE2's DFA matcher on one text: no backtracking, so its work is linear in the text for a
// given pattern, whatever the pattern, though with a larger factor than our lazy DFA's
// (LazyDfaSearch.h): it keeps a thread for every repeat count it is in.
#pragma once
#include <string>

#include "search/pattern/PreparedPattern.h"
#include "search/pattern/SearchAnswer.h"

namespace qs::pattern {

// It applies to a pattern without back-references, which it cannot match, whose PCRE2 text
// in the DFA's form could be written for the text's length.
bool Pcre2DfaApplies(const PreparedPattern& prepared);

// Gives up where its workspace would grow beyond its cap, and where it does not apply.
SearchAnswer SearchByPcre2Dfa(const PreparedPattern& prepared, const std::string& text);

}  // namespace qs::pattern
