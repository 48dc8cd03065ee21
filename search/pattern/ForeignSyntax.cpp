// Recognizers of other languages' syntax, by look-ahead in the pattern's text alone.
#include "search/pattern/ForeignSyntax.h"

#include <utility>

#include "text/Hex.h"

namespace qs::pattern {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `at` past the decimal digits there; false where there are none.
bool SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at > start;
}

// Reads a counted repeat written with escaped braces, with the backslash standing before "{". The
// count may be one number, or a first number followed by a comma and an optional second one. For
// "a\{2,5\}" with backslash 1, the digits end at 6 and "\}" follows, so the written text is
// "\{2,5\}" and the name is "2,5".
std::optional<ForeignSyntax> EscapedBracesAt(std::string_view text, std::size_t backslash) {
    std::size_t at = backslash + 2;
    if (!SkipDigits(text, at)) return std::nullopt;
    if (at < text.size() && text[at] == ',') {
        ++at;
        SkipDigits(text, at);
    }
    if (text.compare(at, 2, "\\}") != 0) return std::nullopt;
    return ForeignSyntax{ForeignSyntax::Kind::EscapedBraces, backslash,
                         std::string(text.substr(backslash, at + 2 - backslash)),
                         std::string(text.substr(backslash + 2, at - backslash - 2)), false};
}

}  // namespace

// The braces flag decides whether "\{" is looked at; the bracket parser passes false. Only the
// listed letters count, and the escape is taken even when nothing useful follows it.
std::optional<ForeignSyntax> ForeignEscapeAt(std::string_view text, std::size_t backslash, bool braces) {
    const std::size_t letter = backslash + 1;
    if (letter >= text.size()) return std::nullopt;
    switch (text[letter]) {
    case '{':
        return braces ? EscapedBracesAt(text, backslash) : std::nullopt;
    case 'p': case 'P': case 'u': case 'U': case 'h': case 'H': case 'v': case 'V':
    case 'R': case 'z': case 'X': case 'N': case 'K': case 'G': case 'Q': case 'E':
        break;
    default:
        return std::nullopt;
    }
    ForeignSyntax escape;
    escape.kind = ForeignSyntax::Kind::LetterEscape;
    escape.position = backslash;
    std::size_t end = letter + 1;
    const char c = text[letter];
    // "\p{Lu}x" gives the name "Lu" and the written text "\p{Lu}". "\pL" gives the name "L". A
    // "\p" followed by neither form is written as "\p" alone, with an empty name.
    if ((c == 'p' || c == 'P') && end < text.size()) {
        // \p{Name}, or \pL with a one-letter name
        const std::size_t close = text[end] == '{' ? text.find('}', end) : std::string_view::npos;
        if (close != std::string_view::npos) {
            escape.name = text.substr(end + 1, close - end - 1);
            end = close + 1;
        } else if (IsAsciiLetter(text[end])) {
            escape.name = text.substr(end++, 1);
        }
    } else if (c == 'u' || c == 'U') {
        std::size_t digits = 0;
        while (digits < 4 && end + digits < text.size() && HexDigitValue(text[end + digits]) >= 0) ++digits;
        if (digits == 4) {
            escape.name = text.substr(end, 4);
            end += 4;
        }
    }
    escape.written = text.substr(backslash, end - backslash);
    return escape;
}

// "[:alpha:]" gives the name "alpha". At least one letter is needed, and the class must close with
// ":]", so "[::]" and "[:a" give nothing.
std::optional<ForeignSyntax> PosixClassAt(std::string_view text, std::size_t at, bool inBrackets) {
    if (at + 1 >= text.size() || text[at] != '[' || text[at + 1] != ':') return std::nullopt;
    std::size_t end = at + 2;
    while (end < text.size() && IsAsciiLetter(text[end])) ++end;
    if (end == at + 2 || text.compare(end, 2, ":]") != 0) return std::nullopt;
    return ForeignSyntax{ForeignSyntax::Kind::PosixClass, at, std::string(text.substr(at, end + 2 - at)),
                         std::string(text.substr(at + 2, end - at - 2)), inBrackets};
}

// Matches a whole text of the form "/body/flags". The lastSlash index must be at least 2, so the
// body holds one or more bytes. Everything after lastSlash must be flag letters from "gimsuxy", or
// nothing at all. For "/abc/i" with lastSlash 4, the name is "abc".
std::optional<ForeignSyntax> SlashesAround(std::string_view text, std::size_t lastSlash) {
    if (text.empty() || text[0] != '/' || lastSlash < 2 || lastSlash >= text.size()) return std::nullopt;
    if (text.find_first_not_of("gimsuxy", lastSlash + 1) != std::string_view::npos) return std::nullopt;
    return ForeignSyntax{ForeignSyntax::Kind::Slashes, 0, std::string(text),
                         std::string(text.substr(1, lastSlash - 1)), false};
}

// An empty result leaves the pattern unchanged, so the recognizers' results can be passed in
// directly.
void Record(std::optional<ForeignSyntax> found, Pattern& pattern) {
    if (found) pattern.foreignSyntax.push_back(std::move(*found));
}

}  // namespace qs::pattern
