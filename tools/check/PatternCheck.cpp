// Everything here is read from the pattern's tree, as the filter reads it: the parser's
// faults with their places; whether PCRE2 takes the text written from the tree for the
// longest selection a host can hand over; whether back-references leave the pattern to the
// work budget.
#include "tools/check/PatternCheck.h"

#include <cstdint>

#include "search/pattern/CharacterTables.h"
#include "search/pattern/Pcre2Compile.h"
#include "search/pattern/Pcre2Text.h"
#include "search/pattern/PatternParser.h"
#include "search/pattern/WorkBound.h"
#include "search/pattern/WorkBudget.h"

namespace qs::check {

namespace {

// The host hands the selection's length over as a 32-bit signed number.
constexpr std::size_t kLongestSelection = INT32_MAX;

}  // namespace

std::vector<PatternProblem> FindPatternProblems(const std::string& configured) {
    std::vector<PatternProblem> problems;
    if (configured.empty()) return problems;
    const pattern::Pattern parsed = pattern::ParsePattern(configured);
    for (const pattern::PatternRefusal& refusal : parsed.refusals) {
        problems.push_back({PatternProblem::Refused, pattern::DescribePatternFault(refusal.fault), refusal.position});
    }
    if (!parsed.Accepted()) return problems;

    const pattern::CharacterTables tables = pattern::BuildCharacterTables();
    const std::optional<std::string> written = pattern::WritePcre2Pattern(parsed, kLongestSelection);
    if (!written || !pattern::CompilePcre2(*written, tables, parsed.hasBackReferences)) {
        problems.push_back({PatternProblem::Refused,
                            "the pattern engine cannot compile it (too large, too deeply nested, or a group "
                            "repeated too many times)",
                            std::nullopt});
        return problems;
    }
    if (parsed.hasBackReferences) {
        const std::optional<pattern::SearchWorkBound> bound = pattern::BoundSearchWork(parsed, tables);
        const bool withinBudget = bound && bound->constant <= static_cast<double>(pattern::kBaseBudget) &&
                                  bound->perByte <= static_cast<double>(pattern::kBudgetPerByte);
        if (!withinBudget) {
            problems.push_back({PatternProblem::WorkBudget,
                                "back-references (\\1 to \\9) can only be matched by trying one way after another, "
                                "and this pattern can make that search long: it is stopped after a bounded amount "
                                "of work (200,000 steps and 64 per byte of the selection), and the selection then "
                                "does not pass",
                                std::nullopt});
        }
    }
    return problems;
}

}  // namespace qs::check
