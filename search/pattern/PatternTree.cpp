// Facts about the pattern tree that several of its readers need.
#include "search/pattern/PatternTree.h"

#include <algorithm>

#include "search/pattern/MatchedBytes.h"

namespace qs::pattern {

namespace {

// Caps the product at kCountCeiling instead of letting it overflow: 2^31 times 2^32 gives the
// ceiling, not 2^63; a zero first factor gives 0 whatever the second is.
std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
    if (a != 0 && b > Repeat::kCountCeiling / a) return Repeat::kCountCeiling;
    return a * b;
}

// Either operand at or past the ceiling, kNoLongest included, makes the sum kNoLongest; two
// operands below 2^62 add without overflow.
std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b) {
    return a >= Repeat::kCountCeiling || b >= Repeat::kCountCeiling ? ItemFacts::kNoLongest : a + b;
}

// The most bytes `count` copies of at most `once` bytes take.
std::uint64_t LongestRepeated(std::uint64_t once, const Repeat& repeat) {
    // A copy that takes no bytes, or a repeat fixed at zero, takes nothing even where one copy has
    // no longest.
    if (once == 0 || (repeat.maximum == 0 && !repeat.unbounded)) return 0;
    // Otherwise the longest is the product, for example 3 bytes repeated up to 5 times is 15,
    // unless the repeat is unbounded or the product would reach the ceiling.
    if (repeat.unbounded || once >= Repeat::kCountCeiling || repeat.maximum >= Repeat::kCountCeiling / once)
        return ItemFacts::kNoLongest;
    return once * repeat.maximum;
}

// Assertions other than \A are skipped, and the first item that takes a byte decides: only a group
// that must be taken at least once, with every alternative anchored, keeps the anchor. An empty
// alternative is not anchored.
bool AlternativeAnchored(const Alternative& alternative) {
    for (const Item& item : alternative.items) {
        if (item.kind == ItemKind::TextStart) return true;
        if (TakesNoByte(item.kind)) continue;
        return item.kind == ItemKind::Group && item.repeat.minimum >= 1 && AnchoredAtTextStart(item.alternatives);
    }
    return false;
}

// Declared ahead because it and SameItem call each other for nested groups.
bool SameAlternative(const Alternative& one, const Alternative& other);

bool SameRepeat(const Repeat& one, const Repeat& other) {
    return one.minimum == other.minimum && one.maximum == other.maximum && one.unbounded == other.unbounded &&
           one.lazy == other.lazy;
}

// Compares what was parsed, but not the position or the facts, so the same items written at
// different places compare equal.
bool SameItem(const Item& one, const Item& other) {
    if (one.kind != other.kind || one.caseless != other.caseless || !(one.members == other.members) ||
        one.escapes != other.escapes || one.negated != other.negated || one.group != other.group ||
        !SameRepeat(one.repeat, other.repeat) || one.alternatives.size() != other.alternatives.size())
        return false;
    for (std::size_t i = 0; i < one.alternatives.size(); ++i)
        if (!SameAlternative(one.alternatives[i], other.alternatives[i])) return false;
    return true;
}

bool SameAlternative(const Alternative& one, const Alternative& other) {
    // The four-iterator form also fails when the item counts differ.
    return std::equal(one.items.begin(), one.items.end(), other.items.begin(), other.items.end(), SameItem);
}

}  // namespace

bool AnchoredAtTextStart(const std::vector<Alternative>& alternatives) {
    // No alternatives means no anchor.
    return !alternatives.empty() && std::all_of(alternatives.begin(), alternatives.end(), AlternativeAnchored);
}

void AnnotateFacts(std::vector<Alternative>& alternatives, const std::vector<int>& referenced,
                   const CharacterTables& tables) {
    for (Alternative& alternative : alternatives) {
        for (Item& item : alternative.items) {
            ItemFacts& facts = item.facts;
            // Reset, so that annotating a tree again starts from scratch.
            facts = ItemFacts{};
            if (item.kind == ItemKind::Bytes) {
                facts.bytes = MatchedBytes(item, tables);
            } else if (TakesNoByte(item.kind)) {
                facts.takesByte = false;
                facts.shortestCopy = facts.longestCopy = 0;
            } else if (item.kind == ItemKind::BackReference) {
                facts.shortestCopy = 0;
                facts.longestCopy = ItemFacts::kNoLongest;
                facts.holdsReference = true;
            } else if (item.kind == ItemKind::Group) {
                AnnotateFacts(item.alternatives, referenced, tables);
                facts.holdsReference = std::find(referenced.begin(), referenced.end(), item.group) != referenced.end();
                // Starting at the ceiling lets the loop's minimum pick the shortest alternative; a
                // group without alternatives takes 0.
                facts.shortestCopy = item.alternatives.empty() ? 0 : Repeat::kCountCeiling;
                facts.longestCopy = 0;
                for (const Alternative& inner : item.alternatives) {
                    std::uint64_t shortest = 0;
                    std::uint64_t longest = 0;
                    for (const Item& part : inner.items) {
                        // Each part's shortest is at most the ceiling, so this sum cannot overflow
                        // before it is capped.
                        shortest = std::min(shortest + part.facts.shortest, Repeat::kCountCeiling);
                        longest = SaturatingSum(longest, part.facts.longest);
                        facts.holdsReference = facts.holdsReference || part.facts.holdsReference;
                    }
                    facts.shortestCopy = std::min(facts.shortestCopy, shortest);
                    facts.longestCopy = std::max(facts.longestCopy, longest);
                }
            }
            // Example: (ab|c){2,3} has copies of 1 to 2 bytes, so shortest is 2 and longest is 6.
            facts.shortest = SaturatingProduct(facts.shortestCopy, item.repeat.minimum);
            facts.longest = LongestRepeated(facts.longestCopy, item.repeat);
        }
    }
    for (auto alternative = alternatives.begin(); alternative != alternatives.end(); ++alternative) {
        // An alternative is compared only with earlier ones that are not repeats themselves: in
        // ab|ab|ab the third is matched against the first.
        alternative->repeatsEarlier = std::any_of(alternatives.begin(), alternative, [&](const Alternative& earlier) {
            return !earlier.repeatsEarlier && SameAlternative(earlier, *alternative);
        });
    }
}

bool NestedRepeatAsOne(const Repeat& outer, const Repeat& inner, Repeat& merged) {
    Repeat one = inner;
    // Nothing taken, or R never taken: no count but zero.
    if ((!outer.unbounded && outer.maximum == 0) || (!inner.unbounded && inner.maximum == 0)) {
        one.minimum = one.maximum = 0;
        one.unbounded = false;
        merged = one;
        return true;
    }
    // n R{a,b} takes a*n to b*n: from n to n + 1 no count is missed when a*(n+1) <= b*n + 1,
    // that is a <= n*(b - a) + 1, which only grows with n. Taken no times, then once: a <= 1.
    if (outer.minimum == 0 && inner.minimum > 1) return false;
    const std::uint64_t first = std::max<std::uint64_t>(outer.minimum, 1);
    const bool moreThanFirst = outer.unbounded || outer.maximum > first;
    // Example: R{3,4} repeated {1,} gives 3, 4, 6, and so misses 5; since 3 > 1*1+1, this returns
    // false. R{2,3} passes and merges into R{2,}.
    if (moreThanFirst && !inner.unbounded &&
        inner.minimum > SaturatingProduct(first, inner.maximum - inner.minimum) + 1)
        return false;
    one.minimum = SaturatingProduct(outer.minimum, inner.minimum);
    one.unbounded = outer.unbounded || inner.unbounded;
    // An unbounded merge keeps maximum equal to minimum, as the parser stores unbounded repeats.
    one.maximum = one.unbounded ? one.minimum : SaturatingProduct(outer.maximum, inner.maximum);
    merged = one;
    return true;
}

}  // namespace qs::pattern
