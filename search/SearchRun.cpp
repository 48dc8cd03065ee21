// The search run: selection, trim, pattern test, clipboard, encoding, address, shell.
#include "search/SearchRun.h"

#include "platform/Clipboard.h"
#include "platform/Shell.h"
#include "hostapi/DUnitExternal.h"
#include "search/EntryLookup.h"
#include "search/ItemVerdict.h"
#include "search/QueryEncodeMode.h"
#include "search/QueryEncoding.h"
#include "search/SelectionFilter.h"
#include "search/SelectionReader.h"

namespace qs {

namespace {

// Holds SearchBusy for the length of a run, and clears it on every way out.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

void SignalFailure(const PluginState& state) {
    if (state.PluginOptions.BeepOnFailure) HostBeep();
}

}  // namespace

SearchSteps PlanSearch(const EntryRules& entry, std::string selection) {
    SearchSteps steps;
    steps.query = entry.trim ? TrimSpaces(std::move(selection)) : std::move(selection);
    // The host reported a length above 0 for a run to get here; a selection of spaces only
    // then trims to nothing, which the pattern test sees as any other text.
    steps.filter = TestSelection(entry.regExp, steps.query);
    steps.accepted = steps.filter.Passes();
    if (!steps.accepted) return steps;
    steps.copies = entry.clipboard;
    steps.opens = entry.navigator;
    return steps;
}

std::string SearchAddress(const TCurrentEntry& entry, const std::string& query) {
    return InsertQuery(entry.Url, EncodeQuery(query, entry.Encode));
}

void RunSearch(std::int32_t index) {
    PluginState& state = State();
    if (state.SearchBusy) {
        HostBeep();
        return;
    }
    BusyFlag busy(state.SearchBusy);
    // A run releases the block a sub-menu left, if any, reading the selection into it.
    std::string block = std::move(state.MenuSelectionBlock);

    const std::int32_t length = LgTexteSelectionne();
    if (length <= 0) {
        SignalFailure(state);
        return;
    }
    std::string text = ReadSelection(length, std::move(block));

    // Before Init there is no item at all, and a negative number names none: the run ends
    // without effect.
    if (!state.SearchEntries || index < 0) return;
    const TSearchEntry* entry = EntryAt(state, index);
    // An item number past the end names no search: refused like a selection the entry
    // refuses, rather than run with whatever an earlier run left in CurrentEntry.
    if (entry == nullptr) {
        SignalFailure(state);
        return;
    }
    state.CurrentEntry.TakeRunFields(*entry);

    const ItemVerdict verdict = JudgeItem(state.CurrentEntry, state.PluginOptions, length, std::move(text));
    if (!verdict.steps.accepted) {
        if (verdict.beeps) HostBeep();
        return;
    }
    const SearchSteps& steps = verdict.steps;
    // The copy comes before the encoding: a text too large to encode is still copied.
    if (steps.copies) CopyToClipboard(steps.query);
    const std::string address = SearchAddress(state.CurrentEntry, steps.query);
    if (steps.opens) OpenAddress(address);
}

}  // namespace qs
