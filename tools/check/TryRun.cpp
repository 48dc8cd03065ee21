// What each item does with the tried selection: the plug-in's own verdict on the item
// (JudgeItem, which the menu and the search run take too), the address from the run's own
// steps, and the refusal in the words the test host uses.
#include "tools/check/TryRun.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "search/ItemVerdict.h"
#include "search/SelectionReader.h"
#include "state/PluginBase.h"
#include "tools/cli/PluginWords.h"

namespace qs::check {

std::vector<TryItem> TryEntries(const std::optional<std::string>& selection, const std::vector<EntryReport>& entries) {
    const PluginState& state = State();
    std::vector<TryItem> items;
    if (!state.SearchEntries) return items;
    // The host reports the selection's length, and the plug-in reads it up to its first zero.
    const std::int32_t length = selection ? static_cast<std::int32_t>(std::min<std::size_t>(selection->size(), INT32_MAX)) : 0;
    for (std::size_t position = 0; position < state.SearchEntries->size(); ++position) {
        TCurrentEntry current;
        current.TakeRunFields(state.SearchEntries->at(position));
        const ItemVerdict verdict =
            JudgeItem(current, state.PluginOptions, length, SelectionAsRead(selection.value_or(std::string())));
        TryItem item;
        item.position = position;
        item.enabled = verdict.enabled;
        item.query = verdict.steps.query;
        item.accepted = verdict.steps.accepted;
        item.beeps = verdict.beeps;
        if (item.accepted) {
            item.copies = verdict.steps.copies;
            item.address = SearchAddress(current, verdict.steps.query);
            item.opens = verdict.steps.opens;
        } else {
            const Location* where = position < entries.size() ? &entries[position].OriginOf(&TCurrentEntry::RegExp).where : nullptr;
            const cli::PatternOrigin origin = where ? cli::PatternOrigin{where->key, where->section, where->file}
                                                    : cli::PatternOrigin{};
            item.why = cli::RefusalText(verdict, current.RegExp, origin);
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace qs::check
