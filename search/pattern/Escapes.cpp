// Escapes shared by the parser and its bracket expressions.
#include "search/pattern/PatternCursor.h"

#include "text/Hex.h"

namespace qs::pattern {

std::optional<unsigned char> ControlEscape(unsigned char letter) {
    switch (letter) {
    case 't': return '\t';
    case 'n': return '\n';
    case 'r': return '\r';
    case 'f': return '\f';
    case 'a': return 0x07;
    case 'e': return 0x1B;
    default: return std::nullopt;
    }
}

std::optional<unsigned char> ReadHexEscape(PatternCursor& cursor) {
    if (cursor.Peek() == '{') {
        cursor.Skip(1);
        unsigned value = 0;
        std::size_t digits = 0;
        for (int digit; (digit = HexDigitValue(cursor.Peek())) >= 0; ++digits) {
            value = value * 16 + static_cast<unsigned>(digit);
            if (value > 0xFF) return std::nullopt;
            cursor.Skip(1);
        }
        if (digits == 0 || cursor.Peek() != '}') return std::nullopt;
        cursor.Skip(1);
        return static_cast<unsigned char>(value);
    }
    const int high = HexDigitValue(cursor.Peek());
    const int low = HexDigitValue(cursor.Peek(1));
    if (high < 0 || low < 0) return std::nullopt;
    cursor.Skip(2);
    return static_cast<unsigned char>(high * 16 + low);
}

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::optional<ForeignSyntax> ForeignEscapeAt(const std::string& text, std::size_t backslash) {
    static const std::string kLetters = "pPuUhHvVRzXNKGQE";
    const std::size_t letter = backslash + 1;
    if (letter >= text.size() || kLetters.find(text[letter]) == std::string::npos) return std::nullopt;
    ForeignSyntax escape;
    escape.kind = ForeignSyntax::Kind::LetterEscape;
    escape.position = backslash;
    std::size_t end = letter + 1;
    const char c = text[letter];
    if ((c == 'p' || c == 'P') && end < text.size()) {
        // \p{Name}, or \pL with a one-letter name
        const std::size_t close = text[end] == '{' ? text.find('}', end) : std::string::npos;
        if (close != std::string::npos) {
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

}  // namespace qs::pattern
