// Hexadecimal digits, read and written: the one place that spells them.
#pragma once

namespace qs {

// The value of a hexadecimal digit in either case; -1 for any other character.
constexpr int HexDigitValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The digit of a value 0-15, upper-case ("%E9" in addresses) or lower-case (\x{e9}, JSON).
constexpr char UpperHexDigit(unsigned value) { return "0123456789ABCDEF"[value & 0x0F]; }
constexpr char LowerHexDigit(unsigned value) { return "0123456789abcdef"[value & 0x0F]; }

}  // namespace qs
