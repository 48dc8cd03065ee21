// The enabled state comes from the plug-in's own DescribeMenuItem, asking the checker's host
// for the selection; the query, the clipboard text and the address from the search run's own
// steps (PlanSearch, SearchAddress).
#include "tools/check/TryRun.h"

#include "state/PluginBase.h"
#include "search/MenuItems.h"
#include "search/SearchRun.h"
#include "tools/check/PatternCheck.h"

namespace qs::check {

namespace {

// Why the menu disables an item or a pick refuses the selection: the checks of the run, in
// its order.
std::string WhyRefused(const std::optional<std::string>& selection, const SearchSteps& steps, const TSearchEntry& entry) {
    if (!selection || selection->empty()) return "nothing is selected";
    if (steps.query.empty()) {
        return selection->front() == '\0' ? "the selection begins with a NUL byte, where the plug-in's reading ends"
                                           : "the selection is empty once its spaces are trimmed";
    }
    const std::string pattern = entry.RegExp.Str();
    for (const PatternProblem& problem : FindPatternProblems(pattern)) {
        if (problem.kind == PatternProblem::Refused)
            return "its pattern \"" + pattern + "\" is refused by the filter (" + problem.reason +
                   "), so no selection passes it";
    }
    return "its pattern \"" + pattern + "\" does not match the selection";
}

}  // namespace

std::vector<TryItem> TryEntries(const std::optional<std::string>& selection) {
    SetHostSelection(selection);
    const PluginState& state = State();
    std::vector<TryItem> items;
    if (!state.SearchEntries) return items;
    for (std::size_t position = 0; position < state.SearchEntries->size(); ++position) {
        const TSearchEntry& entry = state.SearchEntries->at(position);
        TryItem item;
        item.position = position;
        const std::optional<MenuItem> menuItem = DescribeMenuItem(static_cast<std::int32_t>(position));
        item.enabled = menuItem && menuItem->enabled;

        // A run reads the selection up to its first zero byte.
        TCurrentEntry current;
        CopyToCurrentEntry(entry, current);
        const std::string text = selection ? selection->substr(0, selection->find('\0')) : std::string();
        const SearchSteps steps = PlanSearch(current, text);
        item.query = steps.query;
        item.accepted = selection && !selection->empty() && steps.accepted;
        item.beeps = !item.accepted && state.PluginOptions.BeepOnFailure;
        if (item.accepted) {
            item.copies = steps.copies;
            item.address = SearchAddress(current, steps.query);
            item.opens = steps.opens;
        }
        if (!item.enabled || !item.accepted) item.why = WhyRefused(selection, steps, entry);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace qs::check
