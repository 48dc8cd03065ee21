// Builds the NFA from the tree, from the last item backwards: each item's states lead to
// those of what follows it.
#include "search/pattern/Nfa.h"

#include <algorithm>

#include "search/pattern/EngineRepeat.h"
#include "search/pattern/MatchedBytes.h"

namespace qs::pattern {

Nfa::Nfa(const Pattern& pattern, const CharacterTables& tables, std::size_t textLength)
    : tables_(tables), textLength_(textLength) {
    // The match state is made first and is state 0, because the NFA is built backwards from it.
    const int match = Add(NfaState{});
    start_ = Alternatives(pattern.alternatives, match);
}

// Past kMostStates, nothing is added: tooLarge_ is set and 0 is returned. The builders check
// tooLarge_ to stop their loops.
int Nfa::Add(const NfaState& state) {
    if (states_.size() >= kMostStates) {
        tooLarge_ = true;
        return 0;
    }
    states_.push_back(state);
    return static_cast<int>(states_.size() - 1);
}

int Nfa::AddSplit(int out, int out1) {
    NfaState state;
    state.kind = NfaState::Split;
    state.out = out;
    state.out1 = out1;
    return Add(state);
}

int Nfa::AddByte(const ByteSet& bytes, int next) {
    NfaState state;
    state.kind = NfaState::Byte;
    // Equal byte sets share one entry. When the set is new, `known - begin` equals the old size,
    // which is the index the push gives it.
    const auto known = std::find(sets_.begin(), sets_.end(), bytes);
    state.set = static_cast<int>(known - sets_.begin());
    if (known == sets_.end()) sets_.push_back(bytes);
    state.out = next;
    return Add(state);
}

// Builds the last alternative first, then wraps each earlier one in a split ahead of what is built
// so far. So a|b|c becomes Split(a, Split(b, c)). An empty list leads straight to `next`.
int Nfa::Alternatives(const std::vector<Alternative>& alternatives, int next) {
    if (alternatives.empty()) return next;
    int entry = Sequence(alternatives.back(), next);
    for (std::size_t i = alternatives.size() - 1; i-- > 0 && !tooLarge_;) {
        entry = AddSplit(Sequence(alternatives[i], next), entry);
    }
    return entry;
}

int Nfa::Sequence(const Alternative& alternative, int next) {
    // Items are built from last to first, so each copy can point at what follows it, which is
    // already built.
    for (auto item = alternative.items.rbegin(); item != alternative.items.rend() && !tooLarge_; ++item) {
        next = Repeated(*item, next);
    }
    return next;
}

// The repeat written out: the fixed copies, then the optional ones, each of which may leave
// for what follows, or a loop.
int Nfa::Repeated(const Item& item, int next) {
    const EngineRepeat repeat = RepeatForText(item, false, textLength_);
    if (repeat.never) return AddByte(ByteSet(), next);  // takes no byte: a dead end
    int entry = next;
    // The split is made with no `out` so that the body can lead back to it. Once the body is
    // built, `out` is patched to point at it, giving split → body → split, or next.
    if (repeat.unbounded) {
        entry = AddSplit(-1, next);
        const int body = Copy(item, entry);
        if (!tooLarge_) states_[static_cast<std::size_t>(entry)].out = body;
    } else {
        // For a{2,4}, the two optional copies are built first: Split(a→next, next), then
        // Split(a→that split, next). The loop below then puts the two fixed copies ahead of them.
        for (std::uint64_t i = repeat.minimum; i < repeat.maximum && !tooLarge_; ++i) {
            entry = AddSplit(Copy(item, entry), next);
        }
    }
    for (std::uint64_t i = 0; i < repeat.minimum && !tooLarge_; ++i) entry = Copy(item, entry);
    return entry;
}

int Nfa::Copy(const Item& item, int next) {
    // A zero-width item becomes one Assertion state that keeps the item's kind.
    if (TakesNoByte(item.kind)) {
        NfaState state;
        state.kind = NfaState::Assertion;
        state.assertion = item.kind;
        state.out = next;
        return Add(state);
    }
    switch (item.kind) {
    case ItemKind::Group:
        return Alternatives(item.alternatives, next);
    // A back-reference stops the build by marking the automaton too large.
    case ItemKind::BackReference:
        tooLarge_ = true;  // only backtracking matches these
        return next;
    default:
        return AddByte(MatchedBytes(item, tables_), next);
    }
}

}  // namespace qs::pattern
