// What one test of a text builds from the pattern before any matcher runs: the character
// tables, the required literals, the PCRE2 texts and the work bound for the text's length, and
// the program our own matchers run. Each part is built at most once, when first asked for, so
// that a text without a required literal is refused before anything else is built. It lives for one test: nothing
// is kept from one selection to the next.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "search/pattern/ByteSet.h"
#include "search/pattern/CharacterTables.h"
#include "search/pattern/PatternTree.h"
#include "search/pattern/Pcre2Text.h"
#include "search/pattern/Program.h"
#include "search/pattern/RequiredLiteral.h"
#include "search/pattern/WorkBound.h"

namespace qs::pattern {

// A value made by the first call of Get() and kept for the calls after it.
template <typename Value>
class BuiltOnce {
public:
    template <typename Build>
    const Value& Get(Build build) const {
        if (!value_) value_.emplace(build());
        return *value_;
    }

private:
    mutable std::optional<Value> value_;
};

class PreparedPattern {
public:
    // The pattern must be accepted, and outlive this. Letter case from the platform where the
    // pattern ignores case somewhere, else none (CharacterTables.h).
    PreparedPattern(const Pattern& pattern, std::size_t textLength);
    PreparedPattern(const Pattern& pattern, std::size_t textLength, LetterCase letterCase);
    PreparedPattern(const PreparedPattern&) = delete;
    PreparedPattern& operator=(const PreparedPattern&) = delete;

    const Pattern& Tree() const { return pattern_; }
    std::size_t TextLength() const { return textLength_; }
    const CharacterTables& Tables() const { return tables_; }

    // False when the text lacks one of the runs of bytes that every match contains
    // (RequiredLiteral.h): it cannot match. Told by fast scans, each over the part of the text
    // where the run can lie (a pattern anchored at the start: often its first bytes).
    bool HoldsRequiredLiterals(const std::string& text) const;

    // False when a look at the text shows that it cannot match: a pattern anchored at the
    // text's start that no match begins with its first byte (FirstBytes.h), or a text without
    // the required literals. Nothing else is built for it.
    bool MayMatch(const std::string& text) const;

    // The PCRE2 text of the form, with counts for the text's length; nothing where PCRE2
    // could not hold it (Pcre2Text.h).
    const std::optional<std::string>& Pcre2Text(Pcre2Form form) const;

    // The work budget of a search of the text (WorkBudget.h), and the bound on what the
    // metered search charges (WorkBound.h): nothing where the work can grow faster than the
    // text.
    std::uint64_t Budget() const;
    const std::optional<SearchWorkBound>& Bound() const;
    // The bound shows that the budget is never spent on this text.
    bool WorkFitsBudget() const;

    // The program for the text's length (Program.h); null where there is none: too many
    // steps, or no memory for it.
    const Program* Compiled() const;

private:
    const Pattern& pattern_;
    std::size_t textLength_;
    CharacterTables tables_;
    std::vector<RequiredRun> requiredLiterals_;
    std::optional<ByteSet> firstBytes_;  // anchored at the start, and no match is empty
    BuiltOnce<std::optional<std::string>> backtrackingText_;
    BuiltOnce<std::optional<std::string>> dfaText_;
    BuiltOnce<std::optional<SearchWorkBound>> bound_;
    BuiltOnce<std::optional<Program>> program_;
};

}  // namespace qs::pattern
