// The literal runs every match contains.
#include "search/pattern/RequiredLiteral.h"

#include <algorithm>

#include "search/pattern/MatchedBytes.h"

namespace qs::pattern {

std::vector<std::string> RequiredLiterals(const Pattern& pattern, const CharacterTables& tables) {
    std::vector<std::string> runs;
    if (pattern.alternatives.size() != 1) return runs;
    std::string run;
    const auto endRun = [&] {
        if (!run.empty() && std::find(runs.begin(), runs.end(), run) == runs.end()) runs.push_back(run);
        run.clear();
    };
    for (const Item& item : pattern.alternatives.front().items) {
        if (TakesNoByte(item.kind)) continue;  // no byte of the text between the neighbours
        // Most items are one literal byte: told without building their set.
        if (item.kind == ItemKind::Bytes && !item.repeat.Variable() && !item.negated && item.escapes == 0 &&
            item.members.Count() == 1) {
            const ByteSet bytes = item.caseless ? MatchedBytes(item, tables) : item.members;
            if (bytes.Count() == 1) {
                // Any part of a required run is required too.
                const std::size_t room = kLongestRequiredLiteral - run.size();
                run.append(static_cast<std::size_t>(std::min<std::uint64_t>(item.repeat.minimum, room)),
                           static_cast<char>(bytes.Lowest()));
                if (run.size() == kLongestRequiredLiteral) endRun();
                continue;
            }
        }
        endRun();
    }
    endRun();
    std::stable_sort(runs.begin(), runs.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    if (runs.size() > kMostRequiredLiterals) runs.resize(kMostRequiredLiterals);
    return runs;
}

std::string RequiredLiteral(const Pattern& pattern, const CharacterTables& tables) {
    const std::vector<std::string> runs = RequiredLiterals(pattern, tables);
    return runs.empty() ? std::string() : runs.front();
}

}  // namespace qs::pattern
