// What the selection filter makes of a pattern, for the configuration's user: every fault
// that makes it refuse the pattern, and what else a user must know about it.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qs::check {

struct PatternProblem {
    enum Kind {
        Refused,     // the pattern never matches
        WorkBudget,  // back-references: the search may stop on a long selection, and it then does not pass
    };
    Kind kind = Refused;
    std::string reason;
    std::optional<std::size_t> position;  // byte of the pattern, from 0, when the fault has one
};

// In the order of their positions; none when the filter takes the pattern as it stands (an
// empty pattern included).
std::vector<PatternProblem> FindPatternProblems(const std::string& pattern);

}  // namespace qs::check
