// PCRE2's DFA matcher on one text: no backtracking, so its work is linear in the text for a
// given pattern, whatever the pattern. It cannot match back-references.
#pragma once
#include <optional>
#include <string>

#include "search/pattern/CharacterTables.h"

namespace qs::pattern {

// Whether pcre2Pattern (Pcre2Text.h, without back-references) matches anywhere in text;
// nothing when PCRE2 fails (it cannot compile the text, or memory runs out). `anchored`: every
// match starts at the text's first byte (AnchoredAtTextStart), so the search may stop as soon
// as no partial match from there is left.
std::optional<bool> SearchByDfa(const std::string& pcre2Pattern, bool anchored, const std::string& text,
                                const CharacterTables& tables);

}  // namespace qs::pattern
