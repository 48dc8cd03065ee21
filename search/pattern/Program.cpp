// Builds the program from the tree, from the last item backwards: each item's steps lead to
// those of what follows it.
#include "search/pattern/Program.h"

#include <algorithm>

#include "search/pattern/EngineRepeat.h"

namespace qs::pattern {

namespace {

// A repeat of a group that holds only a repeat of one item R, with nothing a back-reference
// reads in either, matches the texts of one repeat of R wherever the counts make one run
// (NestedRepeatAsOne): (R*)+ is R*, (R+){3,} is R{3,}, ((ab|){2,50}){1,10} is (ab|){2,500}.
// One loop instead of two: the search no longer tells apart the ways to share the passes
// between two, so (([\S]*)+)\1 costs what ([\S]*)\1 costs; one count instead of a product
// of copies, which the text's length then cuts (EngineRepeat.h), so the lazy DFA gets a
// smaller automaton of the same texts. Where the counts stay counts, the copies are as many
// either way, and the lazy DFA meets fewer sets of them in the nested form: on a run of
// a's, ((a{1,10}){1,10}){1,10} comes to one set within a few bytes, a{1,1000} after 1,000.
bool CollapsedLoop(const Item& item, Item& merged) {
    if (item.kind != ItemKind::Group || item.repeat.Once() || item.alternatives.size() != 1 ||
        item.alternatives[0].items.size() != 1 || item.facts.holdsReference)
        return false;
    const Item& inner = item.alternatives[0].items[0];
    if (inner.repeat.Once()) return false;
    merged = inner;
    return NestedRepeatAsOne(item.repeat, inner.repeat, merged.repeat);
}

}  // namespace

Program::Program(const Pattern& pattern, std::size_t textLength)
    : textLength_(textLength), mostSteps_(MostSteps(textLength)), namedGroups_(pattern.referencedGroups) {
    const int match = Add(ProgramStep{});
    start_ = Alternatives(pattern.alternatives, match);
}

std::size_t Program::MostSteps(std::size_t textLength) {
    const std::uint64_t steps = kStepsTimesBytes / std::max<std::size_t>(textLength, 1);
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(steps, kStepsOnAnyText, kMostSteps));
}

int Program::SlotOf(int group) const {
    const auto found = std::find(namedGroups_.begin(), namedGroups_.end(), group);
    return found == namedGroups_.end() ? -1 : 3 * static_cast<int>(found - namedGroups_.begin());
}

int Program::Add(const ProgramStep& step) {
    if (steps_.size() >= mostSteps_) {
        tooLarge_ = true;
        return 0;
    }
    steps_.push_back(step);
    return static_cast<int>(steps_.size() - 1);
}

// Greedy: the way into the repeat first; lazy: the way out. Only the time to the first match
// depends on it.
int Program::AddSplit(int into, int past, bool lazy) {
    ProgramStep step;
    step.kind = ProgramStep::Split;
    step.out = lazy ? past : into;
    step.out1 = lazy ? into : past;
    return Add(step);
}

int Program::AddByte(const ByteSet& bytes, int next) {
    ProgramStep step;
    step.kind = ProgramStep::Byte;
    const auto known = std::find(sets_.begin(), sets_.end(), bytes);
    step.set = static_cast<int>(known - sets_.begin());
    if (known == sets_.end()) sets_.push_back(bytes);
    step.out = next;
    return Add(step);
}

// An alternative written like one before it is left out: it could only fail again
// ((a|||||b){2,50} is built as (a||b){2,50}).
int Program::Alternatives(const std::vector<Alternative>& alternatives, int next) {
    int entry = -1;
    for (auto alternative = alternatives.rbegin(); alternative != alternatives.rend() && !tooLarge_; ++alternative) {
        if (alternative->repeatsEarlier) continue;
        const int sequence = Sequence(*alternative, next);
        entry = entry < 0 ? sequence : AddSplit(sequence, entry, false);
    }
    return entry < 0 ? next : entry;
}

int Program::Sequence(const Alternative& alternative, int next) {
    for (auto item = alternative.items.rbegin(); item != alternative.items.rend() && !tooLarge_; ++item) {
        next = Repeated(*item, next);
    }
    return next;
}

int Program::Repeated(const Item& item, int next) {
    Item merged;
    if (CollapsedLoop(item, merged)) {
        const EngineRepeat cut = RepeatForText(merged, HasReference(), textLength_);
        if (merged.repeat.unbounded || cut.unbounded || cut.never) return Repeated(merged, next);
    }
    const EngineRepeat repeat = RepeatForText(item, HasReference(), textLength_);
    if (repeat.never) return AddByte(ByteSet(), next);  // takes no byte: a dead end
    int entry = next;
    if (repeat.unbounded) {
        entry = Loop(item, repeat.lazy, next);
    } else {
        for (std::uint64_t i = repeat.minimum; i < repeat.maximum && !tooLarge_; ++i) {
            entry = AddSplit(Copy(item, entry), next, repeat.lazy);
        }
    }
    for (std::uint64_t i = 0; i < repeat.minimum && !tooLarge_; ++i) entry = Copy(item, entry);
    return entry;
}

// split -> [pass start] -> body -> [pass end] -> split, or past the loop. The pass's register
// is only needed where the body may match nothing, and only a back-reference can tell an
// empty pass from none (what a named group captured): without one, the plain loop matches
// the same texts.
int Program::Loop(const Item& item, bool lazy, int next) {
    const int split = AddSplit(-1, next, lazy);
    if (tooLarge_) return split;
    int body = 0;
    if (!HasReference() || MinimumCopyLength(item) > 0) {
        body = Copy(item, split);
    } else {
        const int slot = GroupSlots() + loops_++;
        ProgramStep end;
        end.kind = ProgramStep::PassEnd;
        end.slot = slot;
        end.out = split;
        end.out1 = next;
        ProgramStep start;
        start.kind = ProgramStep::PassStart;
        start.slot = slot;
        start.out = Copy(item, Add(end));
        body = Add(start);
    }
    if (tooLarge_) return split;
    ProgramStep& step = steps_[static_cast<std::size_t>(split)];
    (lazy ? step.out1 : step.out) = body;
    return split;
}

int Program::Copy(const Item& item, int next) {
    ProgramStep step;
    if (!item.facts.takesByte) {
        step.kind = ProgramStep::Assertion;
        step.assertion = item.kind;
        step.out = next;
        return Add(step);
    }
    switch (item.kind) {
    case ItemKind::Group: {
        const int slot = SlotOf(item.group);
        if (slot < 0) return Alternatives(item.alternatives, next);
        step.kind = ProgramStep::Close;
        step.slot = slot;
        step.out = next;
        ProgramStep open;
        open.kind = ProgramStep::Open;
        open.slot = slot;
        open.out = Alternatives(item.alternatives, Add(step));
        return Add(open);
    }
    case ItemKind::BackReference:
        step.kind = ProgramStep::Reference;
        step.slot = SlotOf(item.group);
        step.caseless = item.caseless;
        step.out = next;
        return Add(step);
    default:
        return AddByte(item.facts.bytes, next);
    }
}

}  // namespace qs::pattern
