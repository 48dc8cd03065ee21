// What the system's code page cannot carry of the values as written: the characters of a
// UTF-16 file that it lacks (the plug-in gets the system's best fit for them, or "?"), the
// bytes of an ANSI file it does not define, and the words of an ANSI file that read as a mix
// of two scripts, the mark of a file saved in another code page.
#pragma once
#include "tools/check/CheckContext.h"

namespace qs::check {

void CheckCodePageCoverage(const CheckContext& context, Findings& findings);

}  // namespace qs::check
