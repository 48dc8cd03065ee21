// The checker's verdict on a pattern against the filter on texts: a configured pattern, then
// texts separated by zero bytes. Where the checker says that no selection ever passes the
// pattern, the filter refuses every text; where it says nothing about the filter stopping,
// the filter answers every text (match or no match, never a stop).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "search/SelectionFilter.h"
#include "tools/check/PatternCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            fields.emplace_back();
        } else {
            fields.back() += static_cast<char>(data[i]);
        }
    }
    const std::string& configured = fields.front();
    // The configuration holds at most 255 characters of a pattern; a few texts suffice.
    if (configured.size() > 255 || fields.size() > 9) return -1;

    bool refused = false;
    bool mayStop = false;
    for (const qs::check::PatternProblem& problem : qs::check::JudgePattern(configured).problems) {
        refused |= problem.kind == qs::check::PatternProblem::Refused;
        mayStop |= problem.kind == qs::check::PatternProblem::WorkBudget;
    }
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const qs::FilterAnswer answer = qs::TestSelection(configured, fields[i]);
        if (refused && !fields[i].empty() && answer.kind != qs::FilterAnswer::PatternRefused) std::abort();
        if (!mayStop && answer.kind == qs::FilterAnswer::GaveUp) std::abort();
    }
    return 0;
}
