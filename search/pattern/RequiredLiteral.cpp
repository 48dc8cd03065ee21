// The literal run every match contains.
#include "search/pattern/RequiredLiteral.h"

#include <algorithm>

#include "search/pattern/MatchedBytes.h"

namespace qs::pattern {

std::string RequiredLiteral(const Pattern& pattern, const CharacterTables& tables) {
    if (pattern.alternatives.size() != 1) return std::string();
    std::string longest;
    std::string run;
    for (const Item& item : pattern.alternatives.front().items) {
        switch (item.kind) {
        case ItemKind::WordBoundary:
        case ItemKind::NotWordBoundary:
        case ItemKind::TextStart:
        case ItemKind::TextEnd:
        case ItemKind::LineStart:
        case ItemKind::LineEnd:
            continue;  // no byte of the text between the neighbours
        case ItemKind::Bytes:
            if (!item.repeat.Variable()) {
                const ByteSet bytes = MatchedBytes(item, tables);
                if (bytes.Count() == 1) {
                    // Any part of a required run is required too.
                    const std::size_t room = kLongestRequiredLiteral - run.size();
                    run.append(static_cast<std::size_t>(std::min<std::uint64_t>(item.repeat.minimum, room)),
                               static_cast<char>(bytes.Lowest()));
                    if (run.size() > longest.size()) longest = run;
                    if (run.size() < kLongestRequiredLiteral) continue;
                }
            }
            break;
        case ItemKind::BackReference:
        case ItemKind::Group:
            break;
        }
        run.clear();
    }
    return longest;
}

}  // namespace qs::pattern
