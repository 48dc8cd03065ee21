// Escapes shared by the parser and its bracket expressions.
#include "search/pattern/PatternCursor.h"

#include "text/Hex.h"

namespace qs::pattern {

// Maps the letters t, n, r, f, a and e to their control bytes. Any other letter gives nothing, and
// the bracket parser then checks it for a foreign escape and takes the letter itself.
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

// The cursor stands just past "\x". Two forms are read: braces around one or more hex digits, or
// exactly two hex digits with no braces.
std::optional<unsigned char> ReadHexEscape(PatternCursor& cursor) {
    if (cursor.Peek() == '{') {
        cursor.Skip(1);
        unsigned value = 0;
        std::size_t digits = 0;
        for (int digit; (digit = HexDigitValue(cursor.Peek())) >= 0; ++digits) {
            value = value * 16 + static_cast<unsigned>(digit);
            // Checked after each digit, so the value never grows past a byte. For "\x{100}" the
            // value is 256 after its third digit, and nothing is returned. Leading zeros are
            // allowed: "\x{0041}" gives 0x41.
            if (value > 0xFF) return std::nullopt;
            cursor.Skip(1);
        }
        if (digits == 0 || cursor.Peek() != '}') return std::nullopt;
        cursor.Skip(1);
        return static_cast<unsigned char>(value);
    }
    const int high = HexDigitValue(cursor.Peek());
    const int low = HexDigitValue(cursor.Peek(1));
    // Nothing is taken from the cursor here, so "\x4z" fails with the cursor still on the "4".
    if (high < 0 || low < 0) return std::nullopt;
    cursor.Skip(2);
    return static_cast<unsigned char>(high * 16 + low);
}

}  // namespace qs::pattern
