// The enabled state comes from the plug-in's own DescribeMenuItem, asking the checker's host
// for the selection; the query, the clipboard text and the address from the search run's own
// steps (PlanSearch, SearchAddress).
#include "tools/check/TryRun.h"

#include "state/PluginBase.h"
#include "search/MenuItems.h"
#include "search/SearchRun.h"

namespace qs::check {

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
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace qs::check
