// What a search entry's menu item and a pick of it do with a selection: whether the menu shows
// it enabled, what the run does, why a pick is refused and whether that beeps. The menu, the
// search run and the tools that explain them to a person all take this one answer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "search/SearchRun.h"
#include "search/pattern/PatternFault.h"
#include "state/TableStructure.h"

namespace qs {

// Why a pick is refused (and, with CTRLMENU on, why its item is disabled).
enum class Refusal {
    None,                // the pick runs
    NothingSelected,     // the host reports no selection
    BeginsWithZeroByte,  // the selection's first byte is zero, where its reading ends
    OnlySpaces,          // nothing is left once TRIM has removed the spaces
    PatternRefused,      // the entry's pattern has a fault, so no selection passes it
    NoMatch,             // the entry's pattern does not match the selection
    SearchGaveUp,        // the pattern's search needed more work than the filter allows for it
};

struct ItemVerdict {
    bool enabled = false;  // the menu shows the item enabled
    SearchSteps steps;     // what a pick does; steps.accepted: it runs
    Refusal refusal = Refusal::None;
    std::optional<pattern::PatternRefusal> fault;  // Refusal::PatternRefused: the parser's first fault
    bool beeps = false;    // a refused pick beeps (BEEP)
};

// The verdict for an entry (its working copy, or its record) under the options, for a selection the host
// reported with that length (0 or less: none) and that reads as `text` (up to its first zero
// byte; taken by value, so that a large selection can be moved in rather than copied). Pure:
// it asks the host nothing.
ItemVerdict JudgeItem(const EntryRules& entry, const TPluginOptions& options, std::int32_t reportedLength,
                      std::string text);

}  // namespace qs
