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

}  // namespace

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

}  // namespace qs::pattern
