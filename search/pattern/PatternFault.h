// Why a configured pattern is refused, and where. A refused pattern never matches; the
// configuration checker shows every fault with its place.
#pragma once
#include <cstddef>

namespace qs::pattern {

enum class PatternFault {
    UnclosedGroup,          // a "(" without its ")"
    UnopenedGroup,          // a ")" that closes no group
    TooManyGroups,          // a fifteenth group
    MissingGroup,           // a back-reference beyond the last group
    UnclosedBracket,        // a "[" without its "]"
    ReversedRange,          // a range whose end lies below its start
    BadHexEscape,           // \x without two hexadecimal digits, or braces holding more than FF
    TrailingBackslash,      // a backslash with nothing after it
    NothingToRepeat,        // a quantifier at the start of the pattern, a group or a branch
    RepeatedAssertion,      // a quantifier after ^ $ \A \Z \b \B
    RepeatedQuantifier,     // a quantifier after a quantifier
    BadRepeatCount,         // {n,m} with m below n
    UnsupportedGroup,       // (?: (?= (?! (?< (?P named groups, (?flags:...) and the like
    UnknownFlag,            // a letter other than i r s g m x in (?flags)
    RepeatedMinus,          // a second "-" in (?flags)
    UnclosedFlags,          // "(?" and flags without the ")"
    UnclosedComment,        // "(?#" without the ")"
};

struct PatternRefusal {
    PatternFault fault = PatternFault::UnclosedGroup;
    std::size_t position = 0;  // byte offset in the pattern, from 0, where the fault begins
};

// The fault in words, for the configuration's user.
const char* DescribePatternFault(PatternFault fault);

}  // namespace qs::pattern
