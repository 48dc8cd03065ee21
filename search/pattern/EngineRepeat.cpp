// Repeat counts cut to the text.
#include "search/pattern/EngineRepeat.h"

#include <algorithm>

namespace qs::pattern {

std::uint64_t EngineRepeat::Pieces() const {
    const auto pieces = [](std::uint64_t count) { return (count + kLargestEngineCount - 1) / kLargestEngineCount; };
    const std::uint64_t rest = unbounded ? 1 : pieces(maximum - minimum);
    return std::max<std::uint64_t>(pieces(minimum) + rest, 1);
}

EngineRepeat RepeatForText(const Item& item, bool hasBackReferences, std::optional<std::size_t> textLength) {
    EngineRepeat repeat;
    repeat.minimum = item.repeat.minimum;
    repeat.maximum = item.repeat.maximum;
    repeat.unbounded = item.repeat.unbounded;
    repeat.lazy = item.repeat.lazy;
    if (item.repeat.Once()) return repeat;
    // A copy that only ever matches nothing, and holds no group a back-reference names, leaves
    // the search where it was however often it is taken: one copy is every count (none where
    // the count may be 0). Taken as written, (){100000000} would be as many copies of nothing,
    // each adding no step that a size limit could count.
    if (item.facts.longestCopy == 0 && !item.facts.holdsReference) {
        repeat.minimum = std::min<std::uint64_t>(repeat.minimum, 1);
        repeat.maximum = repeat.unbounded ? 1 : std::min<std::uint64_t>(repeat.maximum, 1);
        repeat.unbounded = false;
        return repeat;
    }
    if (!textLength) return repeat;
    const std::uint64_t length = std::min<std::uint64_t>(*textLength, Repeat::kCountCeiling);
    const std::uint64_t copyLength = MinimumCopyLength(item);
    std::uint64_t limit = 0;
    if (copyLength >= 1) {
        limit = length / copyLength;
        if (repeat.minimum > limit) {
            repeat.never = true;
            return repeat;
        }
    } else if (!hasBackReferences) {
        limit = length + 1;
        repeat.minimum = std::min(repeat.minimum, limit);
    } else {
        return repeat;
    }
    // Beyond the limit a count is never used. A group is copied once per count, so it is better
    // left without an upper count; so is a count PCRE2 would take in several pieces.
    if (!repeat.unbounded && repeat.maximum > limit) {
        if (item.kind == ItemKind::Group || limit > kLargestEngineCount) {
            repeat.unbounded = true;
            repeat.maximum = repeat.minimum;
        } else {
            repeat.maximum = limit;
        }
    }
    return repeat;
}

}  // namespace qs::pattern
