// The verdict on one menu item for one selection.
#include "search/ItemVerdict.h"

#include "search/pattern/PatternParser.h"

namespace qs {

ItemVerdict JudgeItem(const TCurrentEntry& entry, const TPluginOptions& options, std::int32_t reportedLength,
                      std::string text) {
    ItemVerdict verdict;
    if (reportedLength <= 0) {
        verdict.refusal = Refusal::NothingSelected;
    } else {
        const bool readEmpty = text.empty();
        verdict.steps = PlanSearch(entry, std::move(text));
        if (!verdict.steps.accepted) {
            if (readEmpty) {
                verdict.refusal = Refusal::BeginsWithZeroByte;
            } else if (verdict.steps.query.empty()) {
                verdict.refusal = Refusal::OnlySpaces;
            } else {
                const pattern::Pattern parsed = pattern::ParsePattern(entry.RegExp);
                verdict.refusal = parsed.Accepted() ? Refusal::NoMatch : Refusal::PatternRefused;
                if (!parsed.Accepted()) verdict.fault = parsed.refusals.front();
            }
        }
    }
    verdict.enabled = reportedLength > 0 && (!options.CtrlMenu || verdict.steps.accepted);
    verdict.beeps = !verdict.steps.accepted && options.BeepOnFailure;
    return verdict;
}

}  // namespace qs
