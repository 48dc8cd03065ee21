// The verdict on one menu item for one selection.
#include "search/ItemVerdict.h"

namespace qs {

namespace {

// Match leaves the switch and falls to the final return, as would any answer not listed, giving
// Refusal::None.
Refusal RefusalOf(FilterAnswer::Kind answer) {
    switch (answer) {
    case FilterAnswer::Match: break;
    case FilterAnswer::NoMatch: return Refusal::NoMatch;
    case FilterAnswer::GaveUp: return Refusal::SearchGaveUp;
    case FilterAnswer::PatternRefused: return Refusal::PatternRefused;
    }
    return Refusal::None;
}

}  // namespace

ItemVerdict JudgeItem(const EntryRules& entry, const TPluginOptions& options, std::int32_t reportedLength,
                      std::string text) {
    ItemVerdict verdict;
    if (reportedLength <= 0) {
        verdict.refusal = Refusal::NothingSelected;
    } else {
        // Taken before the text is moved into PlanSearch: an empty read while the host reports a
        // length means the selection begins with a zero byte.
        const bool readEmpty = text.empty();
        verdict.steps = PlanSearch(entry, std::move(text));
        if (!verdict.steps.accepted) {
            if (readEmpty) {
                verdict.refusal = Refusal::BeginsWithZeroByte;
            } else if (verdict.steps.query.empty()) {
                verdict.refusal = Refusal::OnlySpaces;
            } else {
                verdict.refusal = RefusalOf(verdict.steps.filter.kind);
                verdict.fault = verdict.steps.filter.fault;
            }
        }
    }
    // With CTRLMENU off, any selection enables the item: a length of 5 whose pattern does not
    // match is enabled, and only the pick is refused.
    verdict.enabled = reportedLength > 0 && (!options.CtrlMenu || verdict.steps.accepted);
    // Beeping follows steps.accepted alone, whatever the refusal.
    verdict.beeps = !verdict.steps.accepted && options.BeepOnFailure;
    return verdict;
}

}  // namespace qs
