// The search run started by OnClicSousMenu and by the shortcut.
#pragma once
#include <cstdint>
#include <string>

#include "search/SelectionFilter.h"
#include "state/TableStructure.h"

namespace qs {

// What a run does with a selection for an entry, without doing it: the text after trimming,
// whether the pattern accepts it, and then whether it goes to the clipboard and the address
// to the shell.
struct SearchSteps {
    std::string query;      // the selection, trimmed when the entry says so
    bool accepted = false;  // an empty selection is never accepted
    FilterAnswer filter;    // the pattern's answer for the query; accepted: filter.Passes()
    bool copies = false;    // the query goes to the clipboard (unencoded)
    bool opens = false;     // the address goes to the shell
};

// The steps of a run for the entry's working copy and the selection, as RunSearch takes them.
SearchSteps PlanSearch(const TCurrentEntry& entry, std::string selection);

// The address of an accepted query: the URL with the encoded query in place of "%1".
std::string SearchAddress(const TCurrentEntry& entry, const std::string& query);

// The working copy a run makes of an entry (its title is not copied).
void CopyToCurrentEntry(const TSearchEntry& entry, TCurrentEntry& current);

void RunSearch(std::int32_t index);

}  // namespace qs
