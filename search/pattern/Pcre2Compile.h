// The settings every test of a selection gives PCRE2: how the text written from a pattern
// tree is compiled, and what a match's result tells.
#pragma once
#include <string>

#include "search/pattern/CharacterTables.h"
#include "search/pattern/Pcre2Handles.h"
#include "search/pattern/SearchAnswer.h"

namespace qs::pattern {

// Null when PCRE2 refuses the text (too large, say). `metered`: with a callout before every
// item, for the work meter (WorkBudget.h). The compiled code points to the tables: they must
// outlive it.
Pcre2Code CompilePcre2(const std::string& pcre2Pattern, const CharacterTables& tables, bool metered);

// The answer of a result of pcre2_match() or pcre2_dfa_match(): a limit reached (the meter's
// spent budget among them, which PCRE2 passes on as its match limit) gives up.
SearchAnswer Pcre2Answer(int result);

}  // namespace qs::pattern
