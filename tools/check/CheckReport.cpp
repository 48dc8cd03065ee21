// Counting the problems of a report; an entry's stored values by the schema's fields.
#include "tools/check/CheckReport.h"

#include <algorithm>

namespace qs::check {

// Severity::Warning breaks out of the switch, so it falls through to the "warning" return below,
// as does any value outside the three named ones.
const char* SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error: return "error";
    case Severity::Note: return "note";
    case Severity::Warning: break;
    }
    return "warning";
}

std::size_t CheckReport::Count(Severity severity) const {
    return static_cast<std::size_t>(std::count_if(diagnostics.begin(), diagnostics.end(),
                                                  [&](const Diagnostic& d) { return d.severity == severity; }));
}

// Bad input or any error gives 2 before warnings are even counted. Notes never reach either test,
// so a report holding only notes exits 0.
int CheckReport::ExitCode() const {
    if (!fatal.empty() || Count(Severity::Error) > 0) return 2;
    return Count(Severity::Warning) > 0 ? 1 : 0;
}

TCurrentEntry EntryReport::StoredValues() const { return TCurrentEntry::FromRecord(stored); }

}  // namespace qs::check
