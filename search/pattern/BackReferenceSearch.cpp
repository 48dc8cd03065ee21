// Backtracking over the program with a record of the states left behind at each split.
#include "search/pattern/BackReferenceSearch.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "search/pattern/Program.h"
#include "search/pattern/PositionContext.h"

namespace qs::pattern {

namespace {

// A set of states, each `width` numbers, in one block; open addressing over their indices.
class StateRecord {
public:
    // The slot count starts at 1024 and only ever doubles in Grow, so it stays a power of two,
    // which the "& (size - 1)" wrap in Insert and Grow relies on.
    explicit StateRecord(std::size_t width) : width_(width), slots_(1 << 10, kEmpty) {}

    // False when the state was already there.
    bool Insert(const std::int32_t* state) {
        // Growing before the insert keeps at most half the slots full, so the probe below always
        // reaches an empty slot: with 1024 slots the 512th state (count_ 511) still fits, and the
        // 513th doubles the table to 2048.
        if (2 * (count_ + 1) > slots_.size()) Grow();
        std::size_t at = Hash(state) & (slots_.size() - 1);
        for (; slots_[at] != kEmpty; at = (at + 1) & (slots_.size() - 1)) {
            if (std::memcmp(&states_[slots_[at] * width_], state, width_ * sizeof(std::int32_t)) == 0) return false;
        }
        // A slot holds the state's index; the state's numbers sit at index * width_ in states_.
        slots_[at] = static_cast<std::uint32_t>(count_++);
        states_.insert(states_.end(), state, state + width_);
        return true;
    }

    // Capacities rather than sizes, so this is the memory actually held, which Advance weighs
    // against kMostStateBytes.
    std::size_t Bytes() const { return states_.capacity() * sizeof(std::int32_t) + slots_.size() * sizeof(std::uint32_t); }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    // FNV-1a over the state's numbers; the final fold mixes the high bits into the low ones that
    // pick the slot.
    std::size_t Hash(const std::int32_t* state) const {
        std::uint64_t hash = 14695981039346656037u;
        for (std::size_t i = 0; i < width_; ++i) hash = (hash ^ static_cast<std::uint32_t>(state[i])) * 1099511628211u;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }

    // Only the slot indices are rehashed; states_ is left as it is.
    void Grow() {
        std::vector<std::uint32_t> slots(slots_.size() * 2, kEmpty);
        for (std::size_t index = 0; index < count_; ++index) {
            std::size_t at = Hash(&states_[index * width_]) & (slots.size() - 1);
            while (slots[at] != kEmpty) at = (at + 1) & (slots.size() - 1);
            slots[at] = static_cast<std::uint32_t>(index);
        }
        slots_.swap(slots);
    }

    std::size_t width_;
    std::size_t count_ = 0;
    std::vector<std::int32_t> states_;
    std::vector<std::uint32_t> slots_;
};

// One search of one text. record_ and spent_ are not reset between start positions, so the step
// bound covers the whole search, and a state already reached from an earlier start is not searched
// again.
class Search {
public:
    // A state is the step, the position, then the registers. For a 1,000-byte text, limit_ is
    // 4,000,000 + 64 × 1,000 = 4,064,000 steps.
    Search(const Program& program, const CharacterTables& tables, const std::string& text)
        : program_(program),
          tables_(tables),
          text_(reinterpret_cast<const unsigned char*>(text.data())),
          length_(static_cast<std::int32_t>(text.size())),
          width_(2 + static_cast<std::size_t>(program.Registers())),
          record_(width_),
          limit_(kBaseStateSteps + kStateStepsPerByte * text.size()) {
        const ByteSet word = ByteSet::FromBitmap(tables.data() + CharacterTableLayout::kWordBits);
        for (unsigned byte = 0; byte < 256; ++byte)
            contextOf_[byte] = ByteContext(byte, word.Test(byte));
    }

    // Starts run up to length_ itself, so a pattern that matches the empty text is also tried at
    // the very end; Match or GaveUp ends the search at once.
    SearchAnswer Run(bool anchored) {
        for (std::int32_t start = 0; start <= length_; ++start) {
            const SearchAnswer answer = From(start);
            if (answer != SearchAnswer::NoMatch) return answer;
            if (anchored) break;
        }
        return SearchAnswer::NoMatch;
    }

private:
    // state_: [step, position, registers...]
    SearchAnswer From(std::int32_t start) {
        // -1 marks a register that is not yet set.
        state_.assign(width_, -1);
        state_[0] = program_.Start();
        state_[1] = start;
        ways_.clear();
        for (;;) {
            if (Advance()) return SearchAnswer::Match;
            if (gaveUp_) return SearchAnswer::GaveUp;
            if (ways_.empty()) return SearchAnswer::NoMatch;
            // The way pushed last is tried first and then dropped from the stack.
            state_.assign(ways_.end() - static_cast<std::ptrdiff_t>(width_), ways_.end());
            ways_.resize(ways_.size() - width_);
        }
    }

    // Outside the text the context is kEdge.
    Context Before(std::int32_t at) const { return at == 0 ? kEdge : contextOf_[text_[at - 1]]; }
    Context After(std::int32_t at) const { return at == length_ ? kEdge : contextOf_[text_[at]]; }

    bool SameText(std::int32_t from, std::int32_t at, std::int32_t length, bool caseless) const {
        const unsigned char* lower = tables_.data() + CharacterTableLayout::kLowerCase;
        for (std::int32_t i = 0; i < length; ++i) {
            const unsigned char a = text_[from + i];
            const unsigned char b = text_[at + i];
            if (a != b && !(caseless && lower[a] == lower[b])) return false;
        }
        return true;
    }

    // Follows the state until it matches (true) or fails (false; gaveUp_ when the bound ends it).
    bool Advance() {
        const std::vector<ProgramStep>& steps = program_.Steps();
        std::int32_t* registers = state_.data() + 2;
        for (;;) {
            // The count runs across every start position and also takes in the back-reference
            // bytes added below.
            if (++spent_ > limit_) return Stop();
            const ProgramStep& step = steps[static_cast<std::size_t>(state_[0])];
            const std::int32_t at = state_[1];
            switch (step.kind) {
            case ProgramStep::Byte:
                if (at >= length_ || !program_.Sets()[static_cast<std::size_t>(step.set)].Test(text_[at])) return false;
                state_[1] = at + 1;
                break;
            case ProgramStep::Split:
                // A state already recorded at a split can find nothing new, so this path fails.
                // Otherwise the search goes on at step.out, and the copy pushed below resumes at
                // step.out1 later.
                if (!record_.Insert(state_.data())) return false;
                // The memory bound is checked before the push, on the record and the stack
                // together.
                if (record_.Bytes() + ways_.capacity() * sizeof(std::int32_t) > kMostStateBytes) return Stop();
                ways_.insert(ways_.end(), state_.begin(), state_.end());
                ways_[ways_.size() - width_] = step.out1;
                break;
            case ProgramStep::Assertion:
                if (!AssertionHolds(step.assertion, Before(at), After(at))) return false;
                break;
            case ProgramStep::Open: registers[step.slot] = at; break;
            // The open position moves to slot + 1 and the end goes to slot + 2. Clearing slot lets
            // states that differ only in where a closed group opened compare equal in the record.
            case ProgramStep::Close:
                registers[step.slot + 1] = registers[step.slot];
                registers[step.slot + 2] = at;
                registers[step.slot] = -1;
                break;
            case ProgramStep::Reference: {
                // A group that has not matched yet matches nothing, not even the empty text.
                const std::int32_t from = registers[step.slot + 1];
                if (from < 0) return false;
                const std::int32_t length = registers[step.slot + 2] - from;
                // The first test keeps the comparison inside the text; each compared byte is then
                // counted as a step.
                if (length > length_ - at || !SameText(from, at, length, step.caseless)) return false;
                spent_ += static_cast<std::uint64_t>(length);
                state_[1] = at + length;
                break;
            }
            case ProgramStep::PassStart: registers[step.slot] = at; break;
            // A pass that consumed nothing goes on at out1 instead of out; continue skips the move
            // to step.out at the bottom.
            case ProgramStep::PassEnd: {
                const bool empty = registers[step.slot] == at;
                registers[step.slot] = -1;
                state_[0] = empty ? step.out1 : step.out;
                continue;
            }
            case ProgramStep::Match: return true;
            }
            // Every step that did not return or continue goes on at its out.
            state_[0] = step.out;
        }
    }

    bool Stop() {
        gaveUp_ = true;
        return false;
    }

    const Program& program_;
    const CharacterTables& tables_;
    const unsigned char* text_;
    std::int32_t length_;
    std::size_t width_;
    StateRecord record_;
    std::uint64_t limit_;
    std::uint64_t spent_ = 0;
    bool gaveUp_ = false;
    Context contextOf_[256] = {};
    std::vector<std::int32_t> state_;
    std::vector<std::int32_t> ways_;  // states still to try, `width_` numbers each
};

}  // namespace

// The size test comes before the constructor casts the length to 32 bits. A program that cannot be
// built and memory that runs out both give GaveUp.
SearchAnswer SearchByBackReferenceStates(const PreparedPattern& prepared, const std::string& text) {
    // Positions are kept in 32 bits, as the host hands a selection's length over.
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) return SearchAnswer::GaveUp;
    try {
        const Program* program = prepared.Compiled();
        if (program == nullptr) return SearchAnswer::GaveUp;
        // For an anchored pattern, Run tries only the first position.
        return Search(*program, prepared.Tables(), text).Run(AnchoredAtTextStart(prepared.Tree().alternatives));
    } catch (const std::bad_alloc&) {
        return SearchAnswer::GaveUp;
    }
}

}  // namespace qs::pattern
