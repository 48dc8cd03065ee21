// PCRE2's DFA search. pcre2_dfa_match() runs the pattern from one start position at a time, each
// run as far into the text as a partial match lasts, and so may read the text once per start
// position. Here it runs once, from the first byte, anchored, with a lazy loop over any byte
// in front of the pattern: its threads start the pattern at every position as they go, and
// the run ends at the first match that any of them completes.
//
// The matcher keeps its threads in a workspace of the caller's; when they do not fit it
// stops with PCRE2_ERROR_DFA_WSSIZE, and the search runs again with twice the room. The
// number of threads is bounded by the pattern (a position in it and a repeat count), not by
// the text, so the room needed is found after a few runs.
//
// Each byte moves every thread, so the work is the text's length times the threads, and
// the threads can be the product of nested counts: (a{0,20000}){0,20000}b keeps millions of
// them on a run of a's, hours of work on a 20 KB selection. The room is therefore also capped
// by the text's work budget (WorkBudget.h), four times over: threads times bytes stay within
// it, and beyond that room the search gives up, as backtracking does beyond its budget.
#include "search/pattern/Pcre2DfaSearch.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "search/pattern/Pcre2Compile.h"
#include "search/pattern/Pcre2Handles.h"
#include "search/pattern/WorkBudget.h"

namespace qs::pattern {

namespace {

// In ints; each thread takes three, and the current and the next list take half each.
constexpr std::size_t kFirstWorkspace = 3 * 1024;
constexpr std::size_t kFewestWorkspace = 6 * 64;
constexpr std::size_t kLargestWorkspace = std::size_t{1} << 24;  // 64 MiB
// Look-arounds (^ and $ under m) run as nested matches with their own small workspace, from
// a heap that this bounds, in KiB.
constexpr std::uint32_t kHeapLimitKiB = 64 * 1024;

// The most room for the text's length: threads (three ints each, in two lists) times bytes
// within four times the text's work budget.
std::size_t LargestWorkspace(std::size_t textLength) {
    const std::uint64_t threads = 4 * SearchBudget(textLength) / std::max<std::size_t>(textLength, 1);
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(6 * threads, kFewestWorkspace, kLargestWorkspace));
}

}  // namespace

bool Pcre2DfaApplies(const PreparedPattern& prepared) {
    return !prepared.Tree().hasBackReferences && prepared.Pcre2Text(Pcre2Form::Dfa).has_value();
}

SearchAnswer SearchByPcre2Dfa(const PreparedPattern& prepared, const std::string& text) {
    if (!Pcre2DfaApplies(prepared)) return SearchAnswer::GaveUp;
    const std::string& written = *prepared.Pcre2Text(Pcre2Form::Dfa);
    const bool anchored = AnchoredAtTextStart(prepared.Tree().alternatives);
    // With PCRE2_DOTALL the dot is any byte.
    const Pcre2Code code = CompilePcre2(anchored ? written : ".*?(?:" + written + ")", prepared.Tables(), false);
    if (!code) return SearchAnswer::Pcre2Failed;
    Pcre2MatchContext context(pcre2_match_context_create(nullptr));
    Pcre2MatchData data(pcre2_match_data_create(1, nullptr));
    if (!context || !data) return SearchAnswer::GaveUp;
    // The match limit counts the nested matches of the look-arounds, which grow with the text.
    pcre2_set_match_limit(context.get(), UINT32_MAX);
    pcre2_set_heap_limit(context.get(), kHeapLimitKiB);

    try {
        const std::size_t largest = LargestWorkspace(text.size());
        std::vector<int> workspace(std::min(kFirstWorkspace, largest));
        for (;;) {
            const int result = pcre2_dfa_match(code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                                               PCRE2_ANCHORED | PCRE2_DFA_SHORTEST, data.get(), context.get(),
                                               workspace.data(), workspace.size());
            if (result == PCRE2_ERROR_DFA_WSSIZE && workspace.size() < largest) {
                workspace.assign(std::min(workspace.size() * 2, largest), 0);
                continue;
            }
            return Pcre2Answer(result);
        }
    } catch (const std::bad_alloc&) {
        return SearchAnswer::GaveUp;
    }
}

}  // namespace qs::pattern
