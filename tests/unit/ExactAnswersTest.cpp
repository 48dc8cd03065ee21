// Exact answers where a backtracking matcher explodes: every pattern of the hostile corpus
// without back-references and a few chains of `.*`, each on a text that matches only past
// the start positions where backtracking explodes and on one that does not match; the
// answers a work budget once turned into "no match"; and repeat counts beyond PCRE2's own.
// Each answer is asked of the filter, of the chain of matchers (which must decide every
// pattern without back-references), of the lazy DFA alone (which takes every pattern here but
// those with back-references and counts in the thousands), and of the backtracking matcher
// alone, which may give up but must not answer wrong, nor fail to compile what it is given.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/HostileCorpus.h"
#include "search/SelectionFilter.h"
#include "search/pattern/BacktrackingSearch.h"
#include "search/pattern/LazyDfaSearch.h"
#include "search/pattern/PatternMatcher.h"
#include "search/pattern/PatternParser.h"
#include "search/pattern/PreparedPattern.h"
#include "tests/support/PluginFolder.h"

namespace {

namespace pattern = qs::pattern;

// The piece repeated to about 16 KiB: far beyond what backtracking can try within its budget.
std::string Repeated(const std::string& piece) {
    std::string text;
    while (text.size() < (16 << 10)) text += piece;
    return text;
}

struct ExactCase {
    std::string pattern;
    std::optional<std::string> matching;
    std::optional<std::string> failing;  // none: the pattern matches every text
};

// `dfaDecides`: the lazy DFA takes the pattern (no back-references, no counts in thousands).
void ExpectAnswer(const std::string& configured, const std::string& text, bool expected, bool dfaDecides) {
    const std::string shown = "pattern \"" + configured + "\" on a text of " + std::to_string(text.size()) +
                              " bytes ending \"" + text.substr(text.size() - std::min<std::size_t>(text.size(), 8)) + '"';
    EXPECT_EQ(qs::SelectionMatches(configured, text), expected) << shown;
    const pattern::Pattern parsed = pattern::ParsePattern(configured);
    ASSERT_TRUE(parsed.Accepted()) << shown;
    if (!parsed.hasBackReferences) {
        EXPECT_EQ(pattern::SearchText(parsed, text), pattern::MatchIf(expected)) << shown << " (the chain)";
    }
    const pattern::PreparedPattern prepared(parsed, text.size());
    if (pattern::LazyDfaApplies(prepared)) {
        EXPECT_EQ(pattern::SearchByLazyDfa(prepared, text), pattern::MatchIf(expected)) << shown << " (DFA)";
    } else {
        EXPECT_FALSE(dfaDecides) << shown << " (the lazy DFA does not take it)";
    }
    const pattern::SearchAnswer backtracking =
        pattern::SearchByBacktracking(prepared, text, pattern::BudgetLimit(prepared));
    if (pattern::Decided(backtracking)) {
        EXPECT_EQ(backtracking, pattern::MatchIf(expected)) << shown << " (backtracking)";
    }
    EXPECT_NE(backtracking, pattern::SearchAnswer::Pcre2Failed) << shown << " (backtracking)";
}

void ExpectCases(const std::vector<ExactCase>& cases, bool dfaDecides = true) {
    for (const ExactCase& c : cases) {
        if (c.matching) ExpectAnswer(c.pattern, *c.matching, true, dfaDecides);
        if (c.failing) ExpectAnswer(c.pattern, *c.failing, false, dfaDecides);
    }
}

std::vector<ExactCase> HostileCases() {
    const std::string a = Repeated("a"), ab = Repeated("ab"), digits = Repeated("1"), x = Repeated("x"), words = Repeated("word ");
    return {
        {"(a+)+$", a + "ba", a + "b"},
        {"(a*)*$", a + "b", std::nullopt},
        {"((a+)+)+$", a + "ba", a + "b"},
        {"(x+x+)+y\\b", x + "yyxxy", x + "yy"},
        {"(a|a)*$", a + "b", std::nullopt},
        {"^(a|aa)+$", a, a + "b"},
        {"(a|aa)*bc", a + "bdcbc", a + "bdc"},
        {"(.*)*x", a + "x", a},
        {"(.*a){20}$", a + "ba", a + "b"},
        {"^(\\w+\\s?)*$", words, words + "!"},
        {"^([a-z]+ ?)+\\d$", words + "1", words + "!"},
        {"^(a?){25}a{25}$", std::string(25, 'a'), std::string(24, 'a')},
        {"((a{1,10}){1,10}){1,10}b", a + "cbab", a + "cb"},
        {"((a|b|ab)*)*c", ab + "dc", ab + "d"},
        {"(a|aa|aaa|aaaa)*yz", a + "ydzyz", a + "ydz"},
        {"((ab|a)(bc|c)?)+d", Repeated("abc") + "edabd", Repeated("abc") + "ed"},
        {"\\d+[xy]|zz", digits + "zz", digits + "z"},
        {"(a|b)*[xy]|zz", a + "zz", a + "z"},
        {"[a-z]*[a-z]*[a-z]*x\\d", a + "x!x1", a + "x!"},
        {"^(.*?,){30}P", Repeated("1,") + "QP,P", Repeated("1,") + "QP"},
        {"(?i)(A|a)+$", a + "bA", a + "b"},
        {"(?m)^(a+)+$", a + "b\na", a + "b\n"},
    };
}

TEST(ExactAnswers, HostilePatterns) { ExpectCases(HostileCases()); }

// Every pattern of the corpus that the DFA can match is in the table above.
TEST(ExactAnswers, TableHoldsTheCorpus) {
    const std::vector<ExactCase> table = HostileCases();
    for (const qs_bench::HostileCase& hostile :
         qs_bench::ReadHostileCorpus(qs_test::SourceFile("tests/data/patterns/hostile.txt"))) {
        if (pattern::ParsePattern(hostile.pattern).hasBackReferences) continue;
        bool found = false;
        for (const ExactCase& c : table) found = found || c.pattern == hostile.pattern;
        EXPECT_TRUE(found) << hostile.pattern;
    }
}

// Chains of `.*` that a backtracking matcher walks again and again: time that grows faster
// than the text, or a spent budget.
TEST(ExactAnswers, DotStarChains) {
    const std::string ab = Repeated("ab"), xy = Repeated("xy"), commas = Repeated("a,"), x = Repeated("x");
    ExpectCases({
        {"(?i)^.*ab.*ba.*zz", ab + "ZZ", ab},
        {".*x.*y.*z\\d", xy + "z5", xy + "z"},
        {"^.*,.*,.*,.*;$", commas + ";", commas},
        {"(x+x+)+y", "y" + x + "xy", "y" + x},
        {"^(.*,){3}.*;", commas + ";", commas},
    });
}

// A repeat directly around a repeat of one item, which the program writes as one loop: the
// fewest passes of the two multiply, and whatever the text, the answer is that of both loops.
TEST(ExactAnswers, NestedRepeatsOfOneItem) {
    const std::string a = Repeated("a"), ab = Repeated("ab");
    ExpectCases({
        {"^((ab)+){3,}$", ab, std::string("abab")},
        {"^((ab)+){3,}$", std::string("ababab"), ab + "a"},
        {"^((ab)*){2,}$", std::string("abab"), std::string("abx")},
        {"(a*)+b", a + "b", a},
        {"^((a|b)*)*!$", ab + "!", ab},
        {"^(([a-c]+)+){4,}x", std::string("abcax"), std::string("abcx")},
        {"(?i)^((ab)+)+$", Repeated("aB"), Repeated("aB") + "a"},
    });
}

// Counted repeats of a counted repeat: one repeat where the counts make one run, copies where
// they do not; alternatives written twice built once; on a short text, a program of more
// copies. Once a group of 62 alternatives, 60 of them empty, copied 500 times was too large
// to build, and nothing decided.
TEST(ExactAnswers, CountedRepeatsOfARepeat) {
    const std::string a = Repeated("a");
    const std::string manyEmpty = "((a{1," + std::string(61, '|') + "10}){2,50}){1,10}b";
    const std::string longAlternative = "((a{1,||" + std::string(70, 'x') + std::string(57, '|') + "10}){2,50}}){1,10}b";
    ExpectCases({
        {"^(a{3}){1,2}$", std::string(6, 'a'), std::string(4, 'a')},
        {"^(a{2}){0,3}$", std::string(4, 'a'), std::string(3, 'a')},
        {"^((a{2,3}){1,2}){1,2}$", std::string(12, 'a'), std::string(13, 'a')},
        {"^((a{2,3}){1,2}){1,2}$", std::string(2, 'a'), std::string(1, 'a')},
        {"^((ab|){2,50}){1,10}$", Repeated("ab").substr(0, 1000), Repeated("ab").substr(0, 1002)},
    });
    // PCRE2 holds each count as a copy: 500 copies of the group are too large for it to compile.
    const struct {
        std::string pattern, text;
        bool expected;
    } cases[] = {
        {manyEmpty, a + "cb", true},
        {manyEmpty, a + "c", false},
        {manyEmpty, std::string(13, 'a') + "\xfe" + "aaAcb", true},
        {manyEmpty, std::string(140, 'a'), false},
        {longAlternative, std::string(30, 'a') + "}b", true},
        {longAlternative, std::string(30, 'a') + "b", false},
    };
    for (const auto& [configured, text, expected] : cases) {
        const std::string shown = configured.substr(0, 12) + " on a text of " + std::to_string(text.size()) + " bytes";
        EXPECT_EQ(qs::SelectionMatches(configured, text), expected) << shown;
        const pattern::Pattern parsed = pattern::ParsePattern(configured);
        const pattern::PreparedPattern prepared(parsed, text.size());
        ASSERT_TRUE(pattern::LazyDfaApplies(prepared)) << shown;
        EXPECT_EQ(pattern::SearchByLazyDfa(prepared, text), pattern::MatchIf(expected)) << shown;
    }
}

// Answers the work budget once turned into "no match", on short texts and on long ones.
TEST(ExactAnswers, SpentBudgetIsNoLongerNoMatch) {
    std::string abab;
    while (abab.size() < (256 << 10)) abab += "ab";
    ExpectCases({
        {"(\\w+\\s?)*$", std::string("alpha beta gamma delta!"), std::nullopt},
        {"(a+)*\\Z", std::string(15, 'a') + "0", std::nullopt},
        {"(a|a)*$", std::string(14, 'a') + "0", std::nullopt},
        {"$|(a*){2,}z", std::string(14, 'a'), std::nullopt},
        {"((a|b|ab)*)*c", abab + "Xc", abab + "X"},
    });
}

// PCRE2 takes counts up to 65535; larger ones are cut to what the text can hold, or written
// as several repeats in a row. (Such counts are for correctness only: on a long run of the
// repeated byte every matcher's work grows with the count.)
TEST(ExactAnswers, RepeatCountsBeyondTheEngines) {
    const std::string far(100000, 'z');
    ExpectCases({
        {"a{0,65536}", std::string("a"), std::nullopt},
        {"^a{65536}$", std::string(65536, 'a'), std::string(65535, 'a')},
        {"\\d{70000}x", std::string(70000, '7') + "x", std::string(69999, '7') + "x"},
        {"^x{2,70000}y", "xxxy" + far, "xxxz" + far},
        {"^x{70000,}?y", std::string(70001, 'x') + "y" + far, std::string(69999, 'x') + "y" + far},
        {"a{99999999999999999999}", std::nullopt, std::string(1000, 'a')},
        {"^a{0,99999999999999999999}b", std::string(1000, 'a') + "b", std::string(1000, 'a') + "c"},
        {"(ab){0,99999999999999999999}c", std::string("ababc"), std::string("abab")},
        {"^(ab){70000}", std::nullopt, std::string("abab")},
        {"^(a?){70000}b", std::string(5, 'a') + "b", std::string(5, 'a') + "c"},
        {"^(a)\\1{70000}$", std::string(70001, 'a'), std::string(70000, 'a')},
        // A copy that only matches nothing is one copy, whatever its count; where it holds a
        // group a back-reference names, each copy may set another group, so it stays counted.
        {"^(){100000000}x$", std::string("x"), std::string("xx")},
        {"^(\\b){99999999}a($|){70000,}", std::string("a"), std::string(" a")},
        {"^(|()|()){2}\\2\\3x$", std::string("x"), std::string("y")},
    }, false);
}

// An optional count above 65535 splits into pieces; written so that each count has one
// reading, the matcher that keeps a thread per reading stays linear in the text (written as
// pieces in a row, a selection of 100,000 digits once froze the menu for minutes).
TEST(ExactAnswers, OptionalCountsBeyondTheEnginesStayLinear) {
    const std::string digits(100000, '7');
    ExpectCases({
        {"^\\d{0,100000}$", digits, digits + "x"},
        {"^\\d{0,100000}?$", digits, digits + "x"},
        {"^\\d{3,140000}x", digits + "x", digits},
        {"^x\\d{0,140000}?7x", "x" + digits + "x", "x" + digits},
    }, false);
}

}  // namespace
