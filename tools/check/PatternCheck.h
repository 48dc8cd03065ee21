// What the selection filter makes of a pattern, for the configuration's user: every fault
// that makes it refuse the pattern, what else a user must know about it, and what it reads as
// plain characters that other pattern languages read as syntax. All of it is read from the
// pattern's tree as the filter parses it; here it is only put in words.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qs::check {

struct PatternProblem {
    enum Kind {
        Refused,     // the parser refuses the pattern: the filter refuses every selection
        WorkBudget,  // the filter may stop searching on some selection, which then does not pass
    };
    Kind kind = Refused;
    std::string reason;
    std::optional<std::size_t> position;  // byte of the pattern, from 0, when the fault has one
};

// Something the filter reads literally that most likely means something else to whoever
// wrote it, in words, with the fix where there is one.
struct LiteralReading {
    const char* code;     // "pattern-literal-escape", "pattern-posix-class", ...
    std::string message;  // names its place in the pattern
};

// All the checker tells of one configured pattern, from one parse: every line of the report
// about the pattern reads this value.
struct PatternVerdict {
    // In the order of their positions; none when the filter takes the pattern as it stands
    // (an empty pattern included).
    std::vector<PatternProblem> problems;
    // In the order of their positions, whether or not the filter refuses the pattern.
    std::vector<LiteralReading> literalReadings;
    // The classes that know only ASCII letters, for an entry written for the letters of this
    // system's code page (AsciiClasses.h); none for a pattern the filter refuses.
    std::vector<std::string> asciiOnlyNotes;
};

PatternVerdict JudgePattern(const std::string& pattern);

}  // namespace qs::check
