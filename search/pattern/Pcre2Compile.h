// Compiles PCRE2 text written from a pattern tree with the selection filter's fixed settings.
#pragma once
#include <string>

#include "search/pattern/CharacterTables.h"
#include "search/pattern/Pcre2Handles.h"

namespace qs::pattern {

// Null when PCRE2 refuses the text (too large, say). `metered`: with a callout before every
// item, for the work meter (WorkBudget.h). The compiled code points to the tables: they must
// outlive it.
Pcre2Code CompilePcre2(const std::string& pcre2Pattern, const CharacterTables& tables, bool metered);

}  // namespace qs::pattern
