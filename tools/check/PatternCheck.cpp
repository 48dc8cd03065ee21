// Everything here comes from the code the plug-in runs: the parser's faults with their
// places, the filter's account of the patterns it may stop searching (MayGiveUp), and the
// parser's record of what other pattern languages would read as syntax.
#include "tools/check/PatternCheck.h"

#include <cstdint>

#include "platform/CodePage.h"
#include "search/pattern/BackReferenceSearch.h"
#include "search/pattern/PatternMatcher.h"
#include "search/pattern/PatternParser.h"
#include "search/pattern/WorkBudget.h"
#include "text/Hex.h"
#include "text/Utf8.h"
#include "tools/check/AsciiClasses.h"
#include "tools/check/CodePageLetters.h"
#include "tools/check/CheckContext.h"

namespace qs::check {

namespace {

using pattern::ForeignSyntax;

// 200000 as "200,000".
std::string WithThousands(std::uint64_t number) {
    // Commas go in from the right, three digits at a time. Inserting at at-3 leaves the digits to
    // its left in place, so stepping down by 3 stays correct: "1234567" becomes "1234,567", then
    // "1,234,567". A number of three digits or fewer gets no comma.
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

// Positions count bytes from 0, but the user counts from 1: position 4 reads " (at character 5)".
std::string AtCharacter(std::size_t position) { return " (at character " + std::to_string(position + 1) + ")"; }

// "\xE9" for a code point the configuration's code page has (a double-byte character as its
// two bytes); empty otherwise.
std::string ByteEscape(char32_t code) {
    // The code point goes through UTF-8 to the ANSI code page. A point the code page cannot hold
    // gives no bytes and so an empty escape, which callers turn into a "nothing" reading.
    std::string utf8;
    AppendUtf8(utf8, code);
    const std::optional<std::string> bytes = Utf8ToAnsi(utf8);
    if (!bytes) return std::string();
    std::string escape;
    // Each byte becomes \x followed by its high half and then its low half as upper-case hex
    // digits, so a double-byte character gives two escapes in a row.
    for (const char byte : *bytes)
        escape += std::string("\\x") + UpperHexDigit(static_cast<unsigned char>(byte) >> 4) +
                  UpperHexDigit(static_cast<unsigned char>(byte));
    return escape;
}

// Only NumberClass asks for this, since it lists Windows-1252's superscripts and fractions by
// their bytes.
bool Windows1252() { return AnsiCodePage() == 1252; }

// Members of a bracket expression for the letters of the code page, where its bytes give them.
std::string LetterRanges() { return CodePageLetters().all; }

// A class of the letters of the code page, where its bytes give one.
std::string LetterClass() {
    // Without letters of its own in the code page, the result is advice rather than a class, and
    // it is shown as it stands.
    if (CodePageHasOwnLetters()) return "[" + LetterRanges() + "] (" + CodePageLetters().named + ")";
    return "[A-Za-z] with the bytes of the letters you need, as \\xHH or ranges of them";
}

// A class of the numbers of the code page.
std::string NumberClass() {
    if (Windows1252()) {
        return "[0-9\\xB2\\xB3\\xB9\\xBC-\\xBE] (the digits, superscripts and fractions of Windows-1252), or \\d for "
               "the digits alone";
    }
    return "\\d (the digits 0-9)";
}

// What \p{name} and \P{name} mean elsewhere, and what to write here for it.
void DescribeUnicodeClass(const ForeignSyntax& escape, std::string& meaning, std::string& instead) {
    // written begins with the backslash, so written[1] is the letter, and an upper-case P negates
    // the class.
    const bool negated = escape.written[1] == 'P';
    const std::string& name = escape.name;
    // An empty name (\p without braces), L, L& and Letter are all taken for the letters.
    const bool letters = name.empty() || name == "L" || name == "L&" || name == "Letter";
    const bool numbers = name == "N" || name == "Number";
    const bool digits = name == "Nd" || name == "Digit";
    const bool upper = name == "Lu" || name == "Upper" || name == "Uppercase_Letter";
    const bool lower = name == "Ll" || name == "Lower" || name == "Lowercase_Letter";
    // \p{Cyrillic}, \p{Greek}, \p{Latin}, \p{Script=Cyrillic}: the script's letters of the code page.
    const std::string script = name.substr(name.find('=') == std::string::npos ? 0 : name.find('=') + 1);
    // A script name must be longer than two characters, so short category names not listed above,
    // such as Sm, are never looked up as scripts.
    const bool isScript = !letters && !numbers && !digits && !upper && !lower && script.size() > 2;
    // An absent value here for a known script name is what the "has no ... letters" reading below
    // rests on.
    const std::optional<std::string> scriptLetters = isScript ? ScriptLetters(script) : std::nullopt;
    const std::string named = letters   ? "a letter"
                              : numbers ? "a number"
                              : digits  ? "a decimal digit"
                              : upper   ? "an upper-case letter"
                              : lower   ? "a lower-case letter"
                              : IsScriptName(script) ? "a letter of the " + script + " script"
                                              : "a character of a Unicode class";
    meaning = std::string(negated ? "anything but " : "") + named;
    const LetterMembers members = CodePageLetters();
    // Only letters, upper, lower and scripts have members here. Numbers and digits leave the set
    // empty and fall back to the escapes below.
    std::string set = letters ? LetterRanges() : upper ? members.upper : lower ? members.lower : scriptLetters.value_or("");
    // A negated class gives brackets with "^" around the set, \D for digits, and no suggestion
    // otherwise; \P{N}, for example, gets none.
    if (negated) {
        instead = !set.empty() ? "[^" + set + "]" : digits ? "\\D" : "";
    } else if (isScript && !scriptLetters && IsScriptName(script)) {
        instead = "nothing: " + AnsiCodePageName() + " has no " + script + " letters, so no selection holds one";
    } else if (letters) {
        instead = LetterClass();
    } else {
        // For example, \p{Lu} gives the upper-case members in brackets, \p{N} the NumberClass
        // text, and \p{Nd} gives \d.
        instead = !set.empty() ? "[" + set + "]" : numbers ? NumberClass() : digits ? "\\d" : "";
    }
}

LiteralReading DescribeLetterEscape(const ForeignSyntax& escape) {
    std::string meaning;
    std::string instead;
    // The letter after the backslash picks the reading; p and P share the wording of Unicode
    // classes.
    switch (escape.written[1]) {
    case 'p':
    case 'P': DescribeUnicodeClass(escape, meaning, instead); break;
    case 'u':
    case 'U':
        // An empty name means no digits were recorded after the u, so no character can be named.
        if (escape.name.empty()) {
            meaning = "a Unicode character";
            break;
        }
        meaning = "the character U+" + escape.name;
        // The name holds the hex digits: "00E9" is read in base 16 as 0xE9 and turned into the
        // code page's bytes.
        instead = ByteEscape(static_cast<char32_t>(std::stoul(escape.name, nullptr, 16)));
        if (instead.empty()) instead = "nothing: " + AnsiCodePageName() + " has no such character";
        break;
    case 'h': meaning = "a horizontal space"; instead = "[ \\t]"; break;
    case 'H': meaning = "anything but a horizontal space"; instead = "[^ \\t]"; break;
    case 'v': meaning = "a vertical space"; instead = "[\\n\\r\\f\\x0B]"; break;
    case 'V': meaning = "anything but a vertical space"; instead = "[^\\n\\r\\f\\x0B]"; break;
    case 'R': meaning = "a line break"; instead = "(\\r\\n|\\n|\\r)"; break;
    case 'z': meaning = "the end of the text"; instead = "\\Z"; break;
    case 'X': meaning = "one whole character with its accents"; break;
    case 'N': meaning = "any character but a line feed"; instead = "[^\\n]"; break;
    case 'K': meaning = "a reset of the match's start"; break;
    case 'G': meaning = "the place of the previous match"; break;
    // Any letter not listed above gets the reading of quoting.
    default: meaning = "quoting of literal text"; instead = "a backslash before each special character"; break;
    }
    const std::string& written = escape.written;
    // For \h at byte 2 the message ends "\h looks for" the quoted "h" " (at character 3); write [
    // \t]". The "; write" part is left out when instead is empty.
    return {"pattern-literal-escape",
            written + " means " + meaning + " in other pattern languages, but here a backslash before a letter "
            "without a meaning of its own stands for that letter: " + written + " looks for " +
                Quoted(written.substr(1)) + AtCharacter(escape.position) +
                (instead.empty() ? std::string() : "; write " + instead)};
}

LiteralReading DescribePosixClass(const ForeignSyntax& posix) {
    // What the class means, and the members of a bracket expression that mean it here.
    static const struct {
        const char* name;
        const char* meaning;
        const char* members;  // empty: none says it briefly
    } kClasses[] = {
        {"digit", "a digit", "\\d"},
        {"space", "a space, tab or line break", "\\s"},
        {"word", "a word character", "\\w"},
        {"alpha", "a letter", ""},
        {"alnum", "a letter or a digit", ""},
        {"upper", "an upper-case letter", ""},
        {"lower", "a lower-case letter", ""},
        {"xdigit", "a hexadecimal digit", "0-9A-Fa-f"},
        {"blank", "a space or a tab", " \\t"},
        {"cntrl", "a control character", "\\x00-\\x1F\\x7F"},
        {"punct", "a punctuation character", ""},
    };
    // A name not in the table keeps a generic meaning and no members, and so gets no suggestion.
    std::string meaning = "a class of characters";
    std::string members;
    // The names in the table are distinct, so at most one row matches, even though the loop runs
    // on without a break.
    for (const auto& known : kClasses) {
        if (posix.name != known.name) continue;
        meaning = known.meaning;
        members = known.members;
        // The letter classes take their members from the code page at call time. An empty
        // LetterRanges leaves alpha with no suggestion, while alnum still gets "0-9".
        if (posix.name == "alpha") members = LetterRanges();
        if (posix.name == "alnum") members = "0-9" + LetterRanges();
        if (posix.name == "upper") members = CodePageLetters().upper;
        if (posix.name == "lower") members = CodePageLetters().lower;
    }
    std::string message = posix.written + " is a POSIX class in other pattern languages (" + meaning +
                          "), but not here: ";
    message += posix.inBrackets ? "inside a bracket expression its characters stand for themselves, and its \"]\" "
                                  "ends the expression"
                                : "it is a bracket expression of its own characters";
    message += AtCharacter(posix.position);
    if (!members.empty()) {
        // A class escape stands anywhere; ranges need brackets of their own outside a bracket expression.
        const bool escape = members.size() == 2 && members[0] == '\\';
        message += "; write " + (posix.inBrackets || escape ? members : "[" + members + "]") + " in place of " +
                   posix.written;
    }
    return {"pattern-posix-class", message};
}

LiteralReading DescribeEscapedBraces(const ForeignSyntax& braces) {
    // The suggestion puts braces.name between plain braces, without the backslashes.
    return {"pattern-escaped-braces",
            braces.written + " repeats what comes before it in older tools (grep, sed, vim), but here a backslash "
            "before a brace stands for the brace: " + braces.written + " looks for " + Quoted("{" + braces.name + "}") +
                AtCharacter(braces.position) + "; write {" + braces.name + "}"};
}

LiteralReading DescribeSlashes(const ForeignSyntax& slashes) {
    // The flags after the second slash that this language has, as (?flags) before the pattern.
    std::string flags;
    // written is "/", the name, "/" and then the flags, so skipping name.size()+2 bytes leaves the
    // flags: for "/ab/gi" that is "gi".
    for (const char flag : slashes.written.substr(slashes.name.size() + 2)) {
        // Only i, m and x carry over, each of them once. So "/ab/gi" is suggested as "(?i)ab", and
        // a flag such as g is dropped.
        if ((flag == 'i' || flag == 'm' || flag == 'x') && flags.find(flag) == std::string::npos) flags += flag;
    }
    return {"pattern-slashes",
            "slashes around a pattern belong to the code of programming languages (JavaScript, Perl), but here they "
            "are characters of the pattern: " + slashes.written + " looks for a \"/\" before and after" +
                AtCharacter(slashes.position) + "; write " + (flags.empty() ? "" : "(?" + flags + ")") + slashes.name};
}

std::vector<PatternProblem> FindProblems(const pattern::Pattern& parsed) {
    // Refusals come first, in the parser's order, each with its position.
    std::vector<PatternProblem> problems;
    for (const pattern::PatternRefusal& refusal : parsed.refusals) {
        problems.push_back({PatternProblem::Refused, pattern::DescribePatternFault(refusal.fault), refusal.position});
    }
    // A refused pattern gets no work-budget problem, since the filter already refuses every
    // selection.
    if (!parsed.Accepted()) return problems;

    // The filter's own account of where it may stop searching.
    if (!pattern::MayGiveUp(parsed)) return problems;
    // This is the shared tail of both budget messages: it tells what the user sees when the bound
    // is reached.
    const std::string stop = "the plug-in stops searching after a bounded amount of work, and the selection then "
                             "does not pass; the test host and quickseek-check --try say so where it happens";
    // Back-references get an account of their own, with the bounds given as numbers with thousands
    // separators.
    if (parsed.hasBackReferences) {
        problems.push_back({PatternProblem::WorkBudget,
                            "back-references (\\1 to \\9) can only be matched by trying one way after another, and "
                            "this pattern can make that search long, above all with groups named by back-references "
                            "inside repeats; " + stop + " (" + WithThousands(pattern::kBaseBudget) + " steps and " +
                                WithThousands(pattern::kBudgetPerByte) + " per byte, then " +
                                WithThousands(pattern::kBaseStateSteps) + " and " +
                                WithThousands(pattern::kStateStepsPerByte) +
                                " per byte in a search that never tries the same state twice)",
                            std::nullopt});
    } else {
        // Without back-references the cost comes from repeat counts alone, and this problem has no
        // position.
        problems.push_back({PatternProblem::WorkBudget,
                            "its repeat counts make it too large, on long selections, for the matcher that reads a "
                            "selection once; " + stop,
                            std::nullopt});
    }
    return problems;
}

std::vector<LiteralReading> DescribeLiteralReadings(const pattern::Pattern& parsed) {
    std::vector<LiteralReading> readings;
    // One reading is made for each recorded foreign construct, in the parser's order.
    for (const ForeignSyntax& foreign : parsed.foreignSyntax) {
        switch (foreign.kind) {
        case ForeignSyntax::Kind::LetterEscape: readings.push_back(DescribeLetterEscape(foreign)); break;
        case ForeignSyntax::Kind::PosixClass: readings.push_back(DescribePosixClass(foreign)); break;
        case ForeignSyntax::Kind::EscapedBraces: readings.push_back(DescribeEscapedBraces(foreign)); break;
        case ForeignSyntax::Kind::Slashes: readings.push_back(DescribeSlashes(foreign)); break;
        }
    }
    return readings;
}

}  // namespace

PatternVerdict JudgePattern(const std::string& configured) {
    PatternVerdict verdict;
    // The filter lets every selection through an empty pattern without reading it.
    if (configured.empty()) return verdict;
    // One parse serves every part of the verdict.
    const pattern::Pattern parsed = pattern::ParsePattern(configured);
    verdict.problems = FindProblems(parsed);
    verdict.literalReadings = DescribeLiteralReadings(parsed);
    // ASCII-only notes are given only for a pattern the filter accepts.
    if (parsed.Accepted()) verdict.asciiOnlyNotes = AsciiOnlyClassNotes(parsed);
    return verdict;
}

}  // namespace qs::check
