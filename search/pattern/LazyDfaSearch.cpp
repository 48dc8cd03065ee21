// The lazy DFA.
//
// The automaton is the pattern's program (Program.h), without back-references, whose steps are
// NFA states of four kinds: one that takes a byte of a set, a split into two ways (a loop's
// pass end, which only a back-reference tells from a split, among them), a zero-width
// assertion, and the match; a group's marks and a pass start are moves that take no byte. The assertions of the pattern language look
// at one byte on either side of a position at most, so a position's context is the kind of
// byte before it and the kind after it: the text's edge, LF, CR, a word byte, or any other. A
// deterministic state is the set of NFA states waiting for the next byte (before their
// assertions are passed) with the kind of the byte before; its move on a byte passes the
// assertions, now that the byte after is known, and takes the byte. Bytes that no set and no
// assertion tells apart share one column of the table.
//
// An unanchored search adds the pattern's start to every position's states: threads that
// start at every byte, merged as the states are sets. The first move that reaches the match
// ends the search. The table is bounded: when it is full it is emptied and built again from
// the current state, so the work per byte stays bounded by the size of the automaton.
#include "search/pattern/LazyDfaSearch.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <new>
#include <vector>

#include "search/pattern/Program.h"
#include "search/pattern/PositionContext.h"

namespace qs::pattern {

namespace {

// The table: at most this many deterministic states, and this many NFA state numbers kept
// in their sets, before it is emptied.
constexpr std::size_t kMostDfaStates = 4096;
constexpr std::size_t kMostKeptNumbers = std::size_t{1} << 20;

class LazyDfa {
public:
    static constexpr int kUnknown = -1;
    static constexpr int kMatched = -2;
    static constexpr int kDead = -3;

    LazyDfa(const Program& program, const CharacterTables& tables, bool anchored)
        : program_(program), anchored_(anchored), marks_(program.Steps().size(), 0) {
        MakeByteClasses(tables);
    }

    bool Search(const std::string& text) {
        std::vector<int> first{program_.Start()};
        int current = Insert(first, kEdge);
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        for (std::size_t at = FollowKnownMoves(bytes, 0, text.size(), current); at < text.size();
             at = FollowKnownMoves(bytes, at + 1, text.size(), current)) {
            const int column = classOf_[bytes[at]];
            // Where the loop stopped, the move is unknown, the match or a dead end.
            int next = moves_[Cell(current, column)];
            if (next == kUnknown) next = Move(current, column);
            if (next == kMatched) return true;
            if (next == kDead) return false;
            current = next;
        }
        std::vector<int> unused;
        return Closure(current, kEdge, -1, unused);
    }

private:
    // Takes the bytes from `at` on while their moves lead to known states: the loop most of a
    // text passes through, kept free of calls so that it runs in registers. Returns where it
    // stopped: the end, or a byte whose move is not yet known, reaches the match or a dead end.
    std::size_t FollowKnownMoves(const unsigned char* bytes, std::size_t at, std::size_t size, int& current) const {
        const int* const moves = moves_.data();
        std::size_t row = Cell(current, 0);
        for (; at < size; ++at) {
            const int next = moves[row + static_cast<std::size_t>(classOf_[bytes[at]])];
            if (next < 0) break;
            row = static_cast<std::size_t>(next);
        }
        current = static_cast<int>(row / classCount_);
        return at;
    }

    // The cell of a state's move on a column.
    std::size_t Cell(int state, int column) const {
        return static_cast<std::size_t>(state) * classCount_ + static_cast<std::size_t>(column);
    }

    struct State {
        std::vector<int> waiting;  // sorted NFA state numbers
        Context before;
    };

    // Columns: bytes alike for every set and of one context.
    void MakeByteClasses(const CharacterTables& tables) {
        const ByteSet word = ByteSet::FromBitmap(tables.data() + CharacterTableLayout::kWordBits);
        std::vector<int> group(256);
        for (unsigned byte = 0; byte < 256; ++byte) {
            group[byte] = ByteContext(byte, word.Test(byte));
        }
        for (const ByteSet& set : program_.Sets()) {
            std::map<std::pair<int, bool>, int> renumbered;
            for (unsigned byte = 0; byte < 256; ++byte) {
                const auto key = std::make_pair(group[byte], set.Test(byte));
                const auto found = renumbered.emplace(key, static_cast<int>(renumbered.size()));
                group[byte] = found.first->second;
            }
        }
        std::map<int, int> column;
        for (unsigned byte = 0; byte < 256; ++byte) {
            const auto found = column.emplace(group[byte], static_cast<int>(column.size()));
            classOf_[byte] = found.first->second;
            if (found.second) {
                representative_.push_back(static_cast<unsigned char>(byte));
                contextOf_.push_back(ByteContext(byte, word.Test(byte)));
            }
        }
        classCount_ = column.size();
    }

    // Follows the splits and the assertions that hold between `before` and `after` from the
    // waiting states (and the pattern's start, unanchored); collects in `taken` the states
    // that follow a byte state taking `byte` (none: -1). True when the match is reached.
    bool Closure(int state, Context after, int byte, std::vector<int>& taken) {
        const State& current = states_[static_cast<std::size_t>(state)];
        ++generation_;
        stack_.assign(current.waiting.begin(), current.waiting.end());
        if (!anchored_) stack_.push_back(program_.Start());
        const std::vector<ProgramStep>& steps = program_.Steps();
        while (!stack_.empty()) {
            const int id = stack_.back();
            stack_.pop_back();
            if (id < 0 || marks_[static_cast<std::size_t>(id)] == generation_) continue;
            marks_[static_cast<std::size_t>(id)] = generation_;
            const ProgramStep& node = steps[static_cast<std::size_t>(id)];
            switch (node.kind) {
            case ProgramStep::Match:
                return true;
            case ProgramStep::Split:
            case ProgramStep::PassEnd:
                stack_.push_back(node.out1);
                stack_.push_back(node.out);
                break;
            case ProgramStep::Open:
            case ProgramStep::Close:
            case ProgramStep::PassStart:
                stack_.push_back(node.out);
                break;
            case ProgramStep::Reference:  // the DFA does not apply to a program with one
                break;
            case ProgramStep::Assertion:
                if (AssertionHolds(node.assertion, current.before, after)) stack_.push_back(node.out);
                break;
            case ProgramStep::Byte:
                if (byte >= 0 && program_.Sets()[static_cast<std::size_t>(node.set)].Test(static_cast<unsigned>(byte))) {
                    taken.push_back(node.out);
                }
                break;
            }
        }
        return false;
    }

    int Move(int state, int column) {
        const Context after = contextOf_[static_cast<std::size_t>(column)];
        std::vector<int> taken;
        if (Closure(state, after, representative_[static_cast<std::size_t>(column)], taken)) {
            moves_[Cell(state, column)] = kMatched;
            return kMatched;
        }
        std::sort(taken.begin(), taken.end());
        taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
        if (taken.empty() && anchored_) {
            moves_[Cell(state, column)] = kDead;
            return kDead;
        }
        if (states_.size() >= kMostDfaStates || keptNumbers_ + taken.size() > kMostKeptNumbers) {
            // Full: start again from this state alone.
            State kept = std::move(states_[static_cast<std::size_t>(state)]);
            states_.clear();
            index_.clear();
            moves_.clear();
            keptNumbers_ = 0;
            state = Insert(kept.waiting, kept.before);
        }
        const int target = Insert(taken, after);
        moves_[Cell(state, column)] = static_cast<int>(Cell(target, 0));
        return target;
    }

    int Insert(std::vector<int> waiting, Context before) {
        waiting.push_back(-1 - static_cast<int>(before));  // the key: the set and the context
        const auto found = index_.find(waiting);
        if (found != index_.end()) return found->second;
        const int id = static_cast<int>(states_.size());
        index_.emplace(waiting, id);
        waiting.pop_back();
        keptNumbers_ += 2 * waiting.size() + 1;
        states_.push_back(State{std::move(waiting), before});
        moves_.resize(states_.size() * classCount_, kUnknown);
        return id;
    }

    const Program& program_;
    bool anchored_;
    int classOf_[256] = {};
    std::vector<unsigned char> representative_;  // a byte of each column
    std::vector<Context> contextOf_;             // the context of each column's bytes
    std::size_t classCount_ = 0;
    std::vector<State> states_;
    std::map<std::vector<int>, int> index_;
    // states_ x columns: the next state's row (its number times the columns, so that a move
    // costs no multiplication), or kUnknown, kMatched, kDead.
    std::vector<int> moves_;
    std::size_t keptNumbers_ = 0;
    std::vector<std::uint32_t> marks_;
    std::uint32_t generation_ = 0;
    std::vector<int> stack_;
};

}  // namespace

bool LazyDfaApplies(const PreparedPattern& prepared) {
    const Program* program = prepared.Compiled();
    return program != nullptr && !program->HasReference();
}

SearchAnswer SearchByLazyDfa(const PreparedPattern& prepared, const std::string& text) {
    if (!LazyDfaApplies(prepared)) return SearchAnswer::GaveUp;
    const Program* program = prepared.Compiled();
    try {
        LazyDfa dfa(*program, prepared.Tables(), AnchoredAtTextStart(prepared.Tree().alternatives));
        return MatchIf(dfa.Search(text));
    } catch (const std::bad_alloc&) {
        return SearchAnswer::GaveUp;
    }
}

}  // namespace qs::pattern
