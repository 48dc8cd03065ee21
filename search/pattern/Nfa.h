// The pattern tree as a Thompson NFA over bytes, for a text of a known length: each repeat
// written out as its copies (counts cut to the text, EngineRepeat.h), each byte item as its
// set of bytes, each assertion as a state that looks at the bytes around a position. The
// lazy DFA (LazyDfaSearch.h) runs it; only patterns without back-references have one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/pattern/ByteSet.h"
#include "search/pattern/CharacterTables.h"
#include "search/pattern/PatternTree.h"

namespace qs::pattern {

struct NfaState {
    enum Kind : std::uint8_t { Byte, Split, Assertion, Match };
    Kind kind = Match;
    ItemKind assertion = ItemKind::TextStart;
    int set = -1;  // Byte: index of its byte set
    int out = -1;
    int out1 = -1;  // Split
};

class Nfa {
public:
    // NFA states beyond this: the automaton is not built (repeat counts in the thousands).
    static constexpr std::size_t kMostStates = 1 << 14;

    // `tables`: those the pattern is compiled with, for its classes and letter case.
    Nfa(const Pattern& pattern, const CharacterTables& tables, std::size_t textLength);

    // Too many states, or a back-reference, which no automaton matches.
    bool TooLarge() const { return tooLarge_; }
    int Start() const { return start_; }
    const std::vector<NfaState>& States() const { return states_; }
    const std::vector<ByteSet>& Sets() const { return sets_; }

private:
    int Add(const NfaState& state);
    int AddSplit(int out, int out1);
    int AddByte(const ByteSet& bytes, int next);
    int Alternatives(const std::vector<Alternative>& alternatives, int next);
    int Sequence(const Alternative& alternative, int next);
    int Repeated(const Item& item, int next);
    int Copy(const Item& item, int next);

    const CharacterTables& tables_;
    std::size_t textLength_;
    std::vector<NfaState> states_;
    std::vector<ByteSet> sets_;
    int start_ = 0;
    bool tooLarge_ = false;
};

}  // namespace qs::pattern
