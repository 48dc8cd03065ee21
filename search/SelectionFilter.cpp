// The selection filter: parse the configured pattern, then search the text (the matchers and
// the order they are tried in are in search/pattern/PatternMatcher.h). Nothing is kept from
// one test to the next.
#include "search/SelectionFilter.h"

#include "search/pattern/PatternMatcher.h"
#include "search/pattern/PatternParser.h"

namespace qs {

bool SelectionMatches(const std::string& configured, const std::string& text) {
    if (text.empty()) return false;
    if (configured.empty()) return true;
    try {
        const pattern::Pattern parsed = pattern::ParsePattern(configured);
        return parsed.Accepted() && pattern::SearchText(parsed, text) == pattern::SearchAnswer::Match;
    } catch (...) {
        return false;  // exhausted memory
    }
}

}  // namespace qs
