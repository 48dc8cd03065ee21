// A scan of the pattern's text alone: a backslash and the character after it are one unit, so
// "\\p" is a backslash followed by p and no escape.
#include "tools/check/PatternEscapes.h"

#include <cctype>

#include "platform/CodePage.h"
#include "text/Hex.h"
#include "text/Utf8.h"

namespace qs::check {

namespace {

// "{...}" right after position `at`, when there is one: "{L}" of "\p{L}".
std::string Braced(const std::string& pattern, std::size_t at) {
    if (at >= pattern.size() || pattern[at] != '{') return std::string();
    const std::size_t close = pattern.find('}', at);
    return close == std::string::npos ? std::string() : pattern.substr(at, close - at + 1);
}

// "\xE9" for a code point the configuration's code page has (a double-byte character as its
// two bytes); empty otherwise.
std::string ByteEscape(char32_t code) {
    std::string utf8;
    AppendUtf8(utf8, code);
    const std::optional<std::string> bytes = Utf8ToAnsi(utf8);
    if (!bytes) return std::string();
    std::string escape;
    for (const char byte : *bytes)
        escape += std::string("\\x") + UpperHexDigit(static_cast<unsigned char>(byte) >> 4) +
                  UpperHexDigit(static_cast<unsigned char>(byte));
    return escape;
}

// A class of the letters of the code page, where its bytes give one.
std::string LetterClass() {
    if (AnsiCodePage() == 1252) return "[A-Za-z\\xC0-\\xD6\\xD8-\\xF6\\xF8-\\xFF] (the letters of Windows-1252)";
    return "[A-Za-z] with the bytes of the letters you need, as \\xHH or ranges of them";
}

// "\u00e9": four hexadecimal digits after the u; the code point they name.
std::optional<char32_t> UnicodeDigits(const std::string& pattern, std::size_t at) {
    if (at + 4 > pattern.size()) return std::nullopt;
    char32_t code = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const int digit = HexDigitValue(pattern[i]);
        if (digit < 0) return std::nullopt;
        code = code * 16 + static_cast<char32_t>(digit);
    }
    return code;
}

}  // namespace

std::vector<LiteralEscape> FindLiteralEscapes(const std::string& pattern) {
    std::vector<LiteralEscape> found;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '\\') continue;
        const char letter = pattern[i + 1];
        LiteralEscape escape;
        escape.position = i;
        escape.written = pattern.substr(i, 2);
        switch (letter) {
        case 'p':
        case 'P': {
            const std::string braced = Braced(pattern, i + 2);
            escape.written += braced;
            const bool letters = braced == "{L}" || braced == "{L&}" || braced == "{Letter}" || braced.empty();
            escape.meaning = std::string(letter == 'p' ? "" : "anything but ") + "a character of a Unicode class";
            if (letters && letter == 'p') escape.instead = LetterClass();
            break;
        }
        case 'u':
        case 'U':
            if (const std::optional<char32_t> code = UnicodeDigits(pattern, i + 2)) {
                escape.written = pattern.substr(i, 6);
                escape.meaning = "the character U+" + pattern.substr(i + 2, 4);
                escape.instead = ByteEscape(*code);
                if (escape.instead.empty()) escape.instead = "nothing: " + AnsiCodePageName() + " has no such character";
            } else {
                escape.meaning = "a Unicode character";
            }
            break;
        case 'h': escape.meaning = "a horizontal space"; escape.instead = "[ \\t]"; break;
        case 'H': escape.meaning = "anything but a horizontal space"; escape.instead = "[^ \\t]"; break;
        case 'v': escape.meaning = "a vertical space"; escape.instead = "[\\n\\r\\f\\x0B]"; break;
        case 'V': escape.meaning = "anything but a vertical space"; escape.instead = "[^\\n\\r\\f\\x0B]"; break;
        case 'R': escape.meaning = "a line break"; escape.instead = "(\\r\\n|\\n|\\r)"; break;
        case 'z': escape.meaning = "the end of the text"; escape.instead = "\\Z"; break;
        case 'X': escape.meaning = "one whole character with its accents"; break;
        case 'N': escape.meaning = "any character but a line feed"; escape.instead = "[^\\n]"; break;
        case 'K': escape.meaning = "a reset of the match's start"; break;
        case 'G': escape.meaning = "the place of the previous match"; break;
        case 'Q':
        case 'E': escape.meaning = "quoting of literal text"; escape.instead = "a backslash before each special character"; break;
        default: ++i; continue;  // an escape of this language, or a letter of no meaning anywhere
        }
        found.push_back(std::move(escape));
        i += 1;
    }
    return found;
}

}  // namespace qs::check
