// The search run started by OnClicSousMenu and by the shortcut.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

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

// What judging a selection takes from an entry: its pattern and switches, read where they
// are, in the run's working copy or in the entry's record (the menu copies nothing). Made
// from either without a word, as every caller has one or the other.
struct EntryRules {
    EntryRules(const TCurrentEntry& entry)
        : regExp(entry.RegExp), trim(entry.Trim), clipboard(entry.Clipboard), navigator(entry.Navigator) {}
    EntryRules(const TSearchEntry& entry)
        : regExp(entry.RegExp.View()), trim(entry.Trim), clipboard(entry.Clipboard), navigator(entry.Navigator) {}

    std::string_view regExp;
    bool trim;
    bool clipboard;
    bool navigator;
};

// The steps of a run for an entry and the selection, as RunSearch takes them.
SearchSteps PlanSearch(const EntryRules& entry, std::string selection);

// The address of an accepted query: the URL with the encoded query in place of "%1".
std::string SearchAddress(const TCurrentEntry& entry, const std::string& query);

void RunSearch(std::int32_t index);

}  // namespace qs
