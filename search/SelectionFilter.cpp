// The selection filter: parse the configured pattern, then search the text (the matchers and
// the order they are tried in are in search/pattern/PatternMatcher.h). Nothing is kept from
// one test to the next.
#include "search/SelectionFilter.h"

#include "search/pattern/PatternMatcher.h"
#include "search/pattern/PatternParser.h"

namespace qs {

FilterAnswer TestSelection(std::string_view configured, const std::string& text) {
    if (text.empty()) return {FilterAnswer::NoMatch, std::nullopt};
    if (configured.empty()) return {FilterAnswer::Match, std::nullopt};
    try {
        const pattern::Pattern parsed = pattern::ParsePattern(configured);
        if (!parsed.Accepted()) return {FilterAnswer::PatternRefused, parsed.refusals.front()};
        switch (pattern::SearchText(parsed, text)) {
        case pattern::SearchAnswer::Match: return {FilterAnswer::Match, std::nullopt};
        case pattern::SearchAnswer::NoMatch: return {FilterAnswer::NoMatch, std::nullopt};
        // PCRE2 failing on a pattern the parser accepted is a limit of ours, not an answer.
        case pattern::SearchAnswer::GaveUp:
        case pattern::SearchAnswer::Pcre2Failed: break;
        }
    } catch (...) {
        // exhausted memory
    }
    return {FilterAnswer::GaveUp, std::nullopt};
}

bool SelectionMatches(std::string_view configured, const std::string& text) {
    return TestSelection(configured, text).Passes();
}

}  // namespace qs
