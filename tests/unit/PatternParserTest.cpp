// Which patterns the parser refuses, one row per kind of fault, the unusual forms it must
// still accept, and what it reads as plain characters that other pattern languages read as
// syntax.
#include <gtest/gtest.h>

#include <string>

#include "search/SelectionFilter.h"
#include "search/pattern/PatternParser.h"

namespace {

using qs::SelectionMatches;
using qs::pattern::ParsePattern;

// A pattern to refuse, with a text it could match if it were taken.
struct RefusedCase {
    std::string pattern;
    const char* text;  // a text the pattern would plausibly match if it were taken
};

// For each case both checks must hold: the parser refuses, and SelectionMatches answers false, so
// a refused pattern selects nothing and is never read some looser way.
void ExpectRefused(std::initializer_list<RefusedCase> cases) {
    for (const RefusedCase& c : cases) {
        EXPECT_FALSE(ParsePattern(c.pattern).Accepted()) << c.pattern;
        EXPECT_FALSE(SelectionMatches(c.pattern, c.text)) << c.pattern;
    }
}

TEST(PatternRefused, UnbalancedParentheses) {
    // A stray ")" counts as much as an unclosed "(": even ")" alone is refused, not read as a
    // literal.
    ExpectRefused({{"(ab", "ab"}, {"ab)", "ab"}, {"(a(b)", "ab"}, {"a)(b", "ab"}, {")", ")"}});
}

TEST(PatternRefused, UnterminatedBracketExpressions) {
    // A "]" right after "[" or "[^" is a member, so "[]" and "[^]" never close, and an escaped
    // "\\]" does not close either.
    ExpectRefused({{"[a", "a"}, {"[", "["}, {"[]", "]"}, {"[^]", "x"}, {"[a\\]", "a"}, {"[a-", "a"}});
}

TEST(PatternRefused, RangeEndingBelowItsStart) {
    // Range ends written as escapes are compared by value just as literal ones are; the (?-r) row
    // checks that the refusal still holds with that flag cleared.
    ExpectRefused({{"[z-a]", "m"}, {"[\\x42-\\x41]", "A"}, {"[a-\\b]", "a"}, {"(?-r)[\\xE0-\\xDF]", "\xE0"},
                   {"[\\xFF-\\xE0]", "\xE0"}});
}

TEST(PatternRefused, QuantifierFollowingNothing) {
    // A flag group, a comment, or whitespace skipped under (?x) gives the quantifier nothing to
    // repeat, the same as the start of a pattern, of an alternative or of a group.
    ExpectRefused({{"*a", "a"}, {"+", "+"}, {"?", "?"}, {"a|*b", "b"}, {"(*a)", "a"}, {"{2}a", "a"},
                   {"(?i)*a", "a"}, {"(?#note)+a", "a"}, {"(?x) *a", "a"}});
}

TEST(PatternRefused, QuantifierOnAnAssertion) {
    // Anchors and boundaries match no characters, so any quantifier on them is refused, braces
    // included.
    ExpectRefused({{"^*a", "a"}, {"a$?", "a"}, {"\\b+a", "a"}, {"\\B{2}a", "ba"}, {"\\A?a", "a"}, {"a\\Z*", "a"}});
}

TEST(PatternRefused, QuantifierOnAQuantifier) {
    ExpectRefused({{"a**", "a"}, {"a*+", "a"}, {"a++", "a"}, {"a{2}{3}", "aaaaaa"}, {"a*{2}", "a"},
                   {"a*??", "a"}, {"a?*", "a"}});
}

TEST(PatternRefused, QuantifierCountsOutOfOrder) {
    // Out-of-order counts are refused even when they exceed 65535 or any integer type; the
    // twenty-digit row must not overflow into acceptance.
    ExpectRefused({{"a{3,2}", "aaa"}, {"a{70000,65536}", "a"}, {"a{99999999999999999999,1}", "a"}});
}

TEST(PatternRefused, MalformedHexadecimalEscapes) {
    // \x takes exactly two hexadecimal digits or braces holding a value up to FF; anything else,
    // inside or outside brackets, is refused.
    ExpectRefused({{"\\x", "x"}, {"\\x4", "\x04"}, {"\\xG1", "G1"}, {"\\x{}", "x"}, {"\\x{41", "A"},
                   {"\\x{100}", "\x01"}, {"\\x{fffffffff41}", "A"}, {"[\\x{100}]", "\x01"}, {"[\\xZ]", "Z"}});
}

TEST(PatternRefused, BackslashAtTheEnd) {
    ExpectRefused({{"ab\\", "ab\\"}, {"[a\\", "a"}});
}

TEST(PatternRefused, UnknownFlagLetters) {
    // Besides unknown letters, a second "-", a space inside, or a missing ")" is refused too.
    ExpectRefused({{"(?z)a", "a"}, {"(?iz)a", "a"}, {"(?U)a", "a"}, {"(?n)a", "a"}, {"(?i-s-m)a", "a"},
                   {"(?i", "i"}, {"(? i)a", "a"}});
}

TEST(PatternRefused, OtherParenthesisQuestionMarkForms) {
    // After "(?" only flag groups and comments are read; every other form, including scoped flags
    // such as "(?i:", is refused.
    ExpectRefused({{"(?:ab)", "ab"}, {"(?=a)a", "a"}, {"(?!b)a", "a"}, {"(?<=a)b", "ab"}, {"(?<!a)b", "b"},
                   {"(?<n>a)", "a"}, {"(?P<n>a)", "a"}, {"(?'n'a)", "a"}, {"(?>a)", "a"}, {"(?|a)", "a"},
                   {"(a)(?1)", "aa"}, {"(?R)?", "a"}, {"(?(1)a|b)", "b"}, {"(?i:a)", "a"}, {"(?^i)a", "a"},
                   {"(?C1)a", "a"}, {"(?", "?"}});
}

TEST(PatternRefused, UnterminatedComment) {
    ExpectRefused({{"a(?#note", "a"}, {"(?#", "x"}});
}

// With fifteen capturing groups the pattern is refused whether the groups stand in a row or nest.
TEST(PatternRefused, FifteenGroups) {
    std::string groups;
    for (int i = 0; i < 15; ++i) groups += "(a)";
    ExpectRefused({{groups, "aaaaaaaaaaaaaaa"}, {std::string(15, '(') + std::string(15, ')'), "x"}});
}

TEST(PatternRefused, BackReferenceToAMissingGroup) {
    // Group numbers are checked against the pattern's total group count: "\\1(a)" is accepted,
    // since group 1 exists later.
    ExpectRefused({{"\\1", "a"}, {"(a)\\2", "aa"}, {"(a)(b)\\3", "abb"}});
}

TEST(PatternRefused, PcreOnlySyntaxNeverReachesPcre) {
    // Verbs and callouts would mean something to PCRE2; in the pattern language they are
    // groups with a quantifier that follows nothing, or refused "(?" forms.
    ExpectRefused({{"(*UTF)a", "a"}, {"(*ACCEPT)", "x"}, {"a(*SKIP)", "a"}, {"(?C)", "x"}});
}

// Braces that do not form a count ("a{", "a{x}", "a{,3}") are read as literals, and large single
// counts are accepted; only out-of-order counts are refused.
TEST(PatternAccepted, UnusualButValidForms) {
    const std::string accepted[] = {
        "(?)",       "(?-)",      "(?iRsGmX)", "(?i-s)",    "(?-isgmxr)", "[]]",  "[^]]", "a{",      "{",
        "}",         "]",         "a{,3}",     "a{x}",      "a{2",        "()",   "(|)",  "|",       "a||b",
        "(?#)",      "(?#(?)",    "\\1(a)",    "(a\\1)",    "[\\b]",      "[\\1]", "[\\A]", "\\x{0}", "\\x00",
        "a{0}",      "a{65535}",  "\\d\\D\\w\\W\\s\\S", "\\b\\B\\A\\Z", "(?x)#", "(?x)  ",
        "a{65536}",  "a{1,65536}", "a{99999999999999999999}", "(ab){0,99999999999999999999}",
    };
    for (const std::string& pattern : accepted) EXPECT_TRUE(ParsePattern(pattern).Accepted()) << pattern;
}

// Every byte from 0 to 255 must match itself, backslash-escaped where it is a metacharacter;
// inside brackets only "]", "\\" and "^" are escaped. A lone "}" needs no escape.
TEST(PatternAccepted, EveryByteAsALiteral) {
    for (unsigned value = 0; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const std::string metacharacters = "\\^$.[]()|*+?{";
        const std::string pattern = (metacharacters.find(byte) != std::string::npos ? "\\" : "") + byte;
        EXPECT_TRUE(SelectionMatches(pattern, "x" + byte + "x")) << "byte " << value;
        EXPECT_TRUE(SelectionMatches("[" + std::string(byte == "]" || byte == "\\" || byte == "^" ? "\\" : "") + byte + "]",
                                     "x" + byte + "x"))
            << "byte " << value << " in brackets";
        // Pattern "x" would match "xx", so that byte is left out; for every other byte the check
        // shows an escaped metacharacter such as "." matches only itself.
        if (value != 'x') {
            EXPECT_FALSE(SelectionMatches(pattern, "xx")) << "byte " << value;
        }
    }
}

// Each fact as "kind@position written [name]" (and "in brackets" for a member), in order.
std::string Facts(const std::string& pattern) {
    std::string out;
    for (const qs::pattern::ForeignSyntax& fact : ParsePattern(pattern).foreignSyntax) {
        // fact.kind is cast to int and used as the index into kKinds, so the four names must
        // follow the enumerators' values.
        static const char* const kKinds[] = {"escape", "posix", "braces", "slashes"};
        if (!out.empty()) out += "; ";
        out += std::string(kKinds[static_cast<int>(fact.kind)]) + "@" + std::to_string(fact.position) + " " +
               fact.written + " [" + fact.name + "]" + (fact.inBrackets ? " in brackets" : "");
    }
    return out;
}

TEST(PatternForeignSyntax, RecordedWhereReadAndNowhereElse) {
    const struct {
        std::string pattern;
        std::string facts;
    } cases[] = {
        {"^\\p{L}+$", "escape@1 \\p{L} [L]"},
        {"\\P{Nd}\\pN", "escape@0 \\P{Nd} [Nd]; escape@6 \\pN [N]"},
        {"caf\\u00e9 \\u12", "escape@3 \\u00e9 [00e9]; escape@10 \\u []"},
        {"\\h\\Q.\\E\\z", "escape@0 \\h []; escape@2 \\Q []; escape@5 \\E []; escape@7 \\z []"},
        {"[\\p{L}_]", "escape@1 \\p{L} [L]"},
        {"^[[:digit:]]{5}$", "posix@2 [:digit:] [digit] in brackets"},
        {"[^a[:space:]]", "posix@3 [:space:] [space] in brackets"},
        {"[:alpha:]+", "posix@0 [:alpha:] [alpha]"},
        {"\\d\\{5\\}", "braces@2 \\{5\\} [5]"},
        {"x\\{2,\\}y\\{1,3\\}", "braces@1 \\{2,\\} [2,]; braces@8 \\{1,3\\} [1,3]"},
        {"/^\\d{5}$/", "slashes@0 /^\\d{5}$/ [^\\d{5}$]"},
        {"/colou?r/i", "slashes@0 /colou?r/i [colou?r]"},
        {"/\\p{L}/", "slashes@0 /\\p{L}/ [\\p{L}]; escape@1 \\p{L} [L]"},
        // Comments, escaped backslashes and what other languages give no meaning either.
        {"(?#\\p{L})abc", ""},
        {"(?x)a # \\u00e9", ""},
        {"(?x)a # \\u00e9\n\\h", "escape@15 \\h []"},
        {"(?#[[:digit:]] \\{5\\})", ""},
        {"\\\\p{L}", ""},
        {"\\d\\w\\s\\b\\x41\\t\\.", ""},
        {"[[:]] [[:digit]] [[=a=]]", ""},
        {"\\{5} \\{x\\} {5\\}", ""},
        {"/usr/bin", ""},
        {"//", ""},
        {"a/b/", ""},
        {"\\/abc/", ""},
        {"/a[/]", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Facts(c.pattern), c.facts) << c.pattern;
}

}  // namespace
