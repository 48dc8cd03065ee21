// The literal runs every match contains.
#include "search/pattern/RequiredLiteral.h"

#include <algorithm>


namespace qs::pattern {

namespace {

constexpr std::uint64_t kUnbounded = RequiredRun::kAnywhere;

std::uint64_t BoundedSum(std::uint64_t a, std::uint64_t b) {
    return a >= Repeat::kCountCeiling || b >= Repeat::kCountCeiling ? kUnbounded : a + b;
}

}  // namespace

std::vector<RequiredRun> RequiredLiterals(const Pattern& pattern) {
    std::vector<RequiredRun> runs;
    if (pattern.alternatives.size() != 1) return runs;
    RequiredRun run;
    // The most bytes a match takes before the current item, counted from the text's start
    // once an item holds the match there; kUnbounded before that.
    std::uint64_t offset = kUnbounded;
    const auto endRun = [&] {
        if (!run.bytes.empty()) {
            run.latestEnd = BoundedSum(run.latestEnd, run.bytes.size());
            const auto same = std::find(runs.begin(), runs.end(), run.bytes);
            if (same == runs.end()) {
                runs.push_back(run);
            } else {
                same->latestEnd = std::min(same->latestEnd, run.latestEnd);  // each holds in every match
            }
        }
        run.bytes.clear();
    };
    for (const Item& item : pattern.alternatives.front().items) {
        if (item.kind == ItemKind::TextStart) offset = 0;
        if (!item.facts.takesByte) continue;  // no byte of the text between the neighbours
        // Most items are one literal byte.
        if (item.kind == ItemKind::Bytes && !item.repeat.Variable()) {
            const ByteSet& bytes = item.facts.bytes;
            if (bytes.Single()) {
                if (run.bytes.empty()) run.latestEnd = offset;  // where the run starts, at the latest
                // Any part of a required run is required too.
                const std::size_t room = kLongestRequiredLiteral - run.bytes.size();
                run.bytes.append(static_cast<std::size_t>(std::min<std::uint64_t>(item.repeat.minimum, room)),
                                 static_cast<char>(bytes.Lowest()));
                if (run.bytes.size() == kLongestRequiredLiteral) endRun();
                offset = BoundedSum(offset, item.repeat.minimum);
                continue;
            }
        }
        endRun();
        offset = BoundedSum(offset, item.facts.longest);
    }
    endRun();
    std::stable_sort(runs.begin(), runs.end(),
                     [](const RequiredRun& a, const RequiredRun& b) { return a.bytes.size() > b.bytes.size(); });
    if (runs.size() > kMostRequiredLiterals) runs.resize(kMostRequiredLiterals);
    return runs;
}

std::string RequiredLiteral(const Pattern& pattern) {
    const std::vector<RequiredRun> runs = RequiredLiterals(pattern);
    return runs.empty() ? std::string() : runs.front().bytes;
}

}  // namespace qs::pattern
