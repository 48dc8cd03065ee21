// Facts about the pattern tree that several of its readers need.
#include "search/pattern/PatternTree.h"

#include <algorithm>

namespace qs::pattern {

namespace {

std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
    if (a != 0 && b > Repeat::kCountCeiling / a) return Repeat::kCountCeiling;
    return a * b;
}

bool AlternativeAnchored(const Alternative& alternative) {
    for (const Item& item : alternative.items) {
        if (item.kind == ItemKind::TextStart) return true;
        if (TakesNoByte(item.kind)) continue;
        return item.kind == ItemKind::Group && item.repeat.minimum >= 1 && AnchoredAtTextStart(item.alternatives);
    }
    return false;
}

bool SameRepeat(const Repeat& one, const Repeat& other) {
    return one.minimum == other.minimum && one.maximum == other.maximum && one.unbounded == other.unbounded &&
           one.lazy == other.lazy;
}

bool SameItem(const Item& one, const Item& other) {
    if (one.kind != other.kind || one.caseless != other.caseless || !(one.members == other.members) ||
        one.escapes != other.escapes || one.negated != other.negated || one.group != other.group ||
        !SameRepeat(one.repeat, other.repeat) || one.alternatives.size() != other.alternatives.size())
        return false;
    for (std::size_t i = 0; i < one.alternatives.size(); ++i)
        if (!SameAlternative(one.alternatives[i], other.alternatives[i])) return false;
    return true;
}

}  // namespace

bool SameAlternative(const Alternative& one, const Alternative& other) {
    return std::equal(one.items.begin(), one.items.end(), other.items.begin(), other.items.end(), SameItem);
}

bool AnchoredAtTextStart(const std::vector<Alternative>& alternatives) {
    return !alternatives.empty() && std::all_of(alternatives.begin(), alternatives.end(), AlternativeAnchored);
}

std::uint64_t MinimumCopyLength(const Item& item) {
    switch (item.kind) {
    case ItemKind::Bytes:
        return 1;
    case ItemKind::Group: {
        std::uint64_t shortest = Repeat::kCountCeiling;
        for (const Alternative& alternative : item.alternatives) {
            std::uint64_t length = 0;
            for (const Item& inner : alternative.items) length = std::min(length + MinimumLength(inner), Repeat::kCountCeiling);
            shortest = std::min(shortest, length);
        }
        return item.alternatives.empty() ? 0 : shortest;
    }
    default:
        return 0;
    }
}

std::uint64_t MinimumLength(const Item& item) { return SaturatingProduct(MinimumCopyLength(item), item.repeat.minimum); }

bool NestedRepeatAsOne(const Repeat& outer, const Repeat& inner, Repeat& merged) {
    merged = inner;
    // Nothing taken, or R never taken: no count but zero.
    if ((!outer.unbounded && outer.maximum == 0) || (!inner.unbounded && inner.maximum == 0)) {
        merged.minimum = merged.maximum = 0;
        merged.unbounded = false;
        return true;
    }
    // n R{a,b} takes a*n to b*n: from n to n + 1 no count is missed when a*(n+1) <= b*n + 1,
    // that is a <= n*(b - a) + 1, which only grows with n. Taken no times, then once: a <= 1.
    if (outer.minimum == 0 && inner.minimum > 1) return false;
    const std::uint64_t first = std::max<std::uint64_t>(outer.minimum, 1);
    const bool moreThanFirst = outer.unbounded || outer.maximum > first;
    if (moreThanFirst && !inner.unbounded &&
        inner.minimum > SaturatingProduct(first, inner.maximum - inner.minimum) + 1)
        return false;
    merged.minimum = SaturatingProduct(outer.minimum, inner.minimum);
    merged.unbounded = outer.unbounded || inner.unbounded;
    merged.maximum = merged.unbounded ? merged.minimum : SaturatingProduct(outer.maximum, inner.maximum);
    return true;
}

}  // namespace qs::pattern
