// The selection filter: whether a selection passes a search entry's pattern, and if not, why.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "search/pattern/PatternFault.h"

namespace qs {

// What one test of a selection against a configured pattern answers. Only Match lets the
// selection pass; the others say why it does not.
struct FilterAnswer {
    enum Kind {
        Match,
        NoMatch,         // the pattern does not match the text (an empty text never passes)
        GaveUp,          // the search needed more work than the filter allows for this text
        PatternRefused,  // the pattern has a fault: no text ever passes it
    };
    Kind kind = NoMatch;
    std::optional<pattern::PatternRefusal> fault;  // PatternRefused: the parser's first fault

    bool Passes() const { return kind == Match; }
};

// Parses the pattern once and searches the text: NoMatch for an empty text; Match for an
// empty pattern; otherwise the answer of the pattern, in the configuration's pattern language,
// searched anywhere in the text. Memory that runs out while searching gives GaveUp.
FilterAnswer TestSelection(std::string_view pattern, const std::string& text);

// TestSelection(pattern, text).Passes().
bool SelectionMatches(std::string_view pattern, const std::string& text);

}  // namespace qs
