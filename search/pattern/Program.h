// The pattern tree as one Thompson program over bytes, for a text of a known length, which
// every matcher of our own runs: each repeat written out as its copies (counts cut to the
// text, EngineRepeat.h), each byte item as its set of bytes, each assertion as a step that
// looks at the bytes around a position.
//
// Some steps only matter to a search that reads back-references (BackReferenceSearch.h): a
// group that some back-reference names records where it starts and ends, the reference
// compares that text again, and a loop whose body may match nothing notes where each pass
// began and, after a pass that matched nothing, leaves the loop (as PCRE2 does). A group no
// back-reference names records nothing, so that the search sees no difference between the
// ways it could have split the text. Without back-references there are none of these steps.
// Each matcher checks whether it applies: the lazy DFA (LazyDfaSearch.h) takes a program
// without a reference, the group marks being moves that take no byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/pattern/ByteSet.h"
#include "search/pattern/PatternTree.h"

namespace qs::pattern {

struct ProgramStep {
    enum Kind : std::uint8_t {
        Byte,       // a byte of sets[set]
        Split,      // out first, then out1
        Assertion,  // `assertion` holds at the position
        Open,       // the group of register slot `slot` starts here
        Close,      // it ends here
        Reference,  // the text the group of slot `slot` matched, again (`caseless`: either case)
        PassStart,  // loop register `slot` takes the position
        PassEnd,    // the pass that began at register `slot` matched something: out, else out1
        Match,
    };
    Kind kind = Match;
    bool caseless = false;
    ItemKind assertion = ItemKind::TextStart;
    int set = -1;
    int slot = -1;
    int out = -1;
    int out1 = -1;
};

class Program {
public:
    // Steps beyond the most for the text's length: the program is not built (repeat counts
    // in the thousands, or copies of copies). A matcher may visit every step at every byte,
    // so the steps times the bytes are bounded, with room for 16,384 steps on any text and
    // never more than 262,144 (some 5 MiB).
    static constexpr std::size_t kStepsOnAnyText = std::size_t{1} << 14;
    static constexpr std::size_t kMostSteps = std::size_t{1} << 18;
    static constexpr std::uint64_t kStepsTimesBytes = std::uint64_t{1} << 26;
    static std::size_t MostSteps(std::size_t textLength);

    Program(const Pattern& pattern, std::size_t textLength);

    // Too many steps for the text's length.
    bool TooLarge() const { return tooLarge_; }
    // Some step compares a back-reference: no automaton runs it.
    bool HasReference() const { return !namedGroups_.empty(); }
    int Start() const { return start_; }
    const std::vector<ProgramStep>& Steps() const { return steps_; }
    const std::vector<ByteSet>& Sets() const { return sets_; }
    // Registers: for each named group its pending start, start and end (3 each), then one per
    // loop that may match nothing.
    int GroupSlots() const { return 3 * static_cast<int>(namedGroups_.size()); }
    int Registers() const { return GroupSlots() + loops_; }

private:
    int Add(const ProgramStep& step);
    int AddSplit(int into, int past, bool lazy);
    int AddByte(const ByteSet& bytes, int next);
    int Alternatives(const std::vector<Alternative>& alternatives, int next);
    int Sequence(const Alternative& alternative, int next);
    int Repeated(const Item& item, int next);
    int Loop(const Item& item, bool lazy, int next);
    int Copy(const Item& item, int next);
    int SlotOf(int group) const;

    std::size_t textLength_;
    std::size_t mostSteps_;
    std::vector<int> namedGroups_;  // the groups some back-reference names, by slot
    std::vector<ProgramStep> steps_;
    std::vector<ByteSet> sets_;
    int loops_ = 0;
    int start_ = 0;
    bool tooLarge_ = false;
};

}  // namespace qs::pattern
