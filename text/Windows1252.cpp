// The Windows-1252 table, built at compile time (no code runs for it when the library loads),
// and the conversions over it.
#include "text/Windows1252.h"

#include <cstdio>

#include "text/ByteExpansion.h"
#include "text/Utf8.h"

namespace qs {

namespace {

// Starts from the identity, so 00-7F and A0-FF stand for the code point of the same number; only
// 80-9F are changed below.
constexpr std::array<std::uint16_t, 256> MakeCp1252Table() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) table[byte] = static_cast<std::uint16_t>(byte);
    constexpr std::uint16_t kHighControls[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
    };
    // Overwrites 80-9F in order; the entries that equal their own byte (0x81, 0x8D, 0x8F, 0x90,
    // 0x9D) keep those bytes on their own number.
    for (unsigned i = 0; i < 32; ++i) table[0x80 + i] = kHighControls[i];
    return table;
}

}  // namespace

constexpr std::array<std::uint16_t, 256> Cp1252Table = MakeCp1252Table();

namespace {

// Each byte's UTF-8 form: one byte below 0x80, two or three above (the code page's
// characters all lie below U+10000).
constexpr ByteExpansionTable MakeUtf8Table() {
    ByteExpansionTable table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        // 0x41 takes one byte, 0xE9 (U+00E9) becomes C3 A9, and 0x80 (U+20AC) becomes E2 82 AC.
        const unsigned code = Cp1252Table[byte];
        if (code < 0x80) {
            // Unused slots stay zero. ExpandBytes writes all three bytes but advances only by
            // length, so the next byte overwrites them or the final resize cuts them off.
            table[byte] = ByteExpansion{{static_cast<char>(code), 0, 0}, 1};
        } else if (code < 0x800) {
            table[byte] = ByteExpansion{{static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F)), 0}, 2};
        } else {
            table[byte] = ByteExpansion{{static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                                         static_cast<char>(0x80 | (code & 0x3F))},
                                        3};
        }
    }
    return table;
}

constexpr ByteExpansionTable kUtf8Table = MakeUtf8Table();

}  // namespace

std::optional<unsigned char> Cp1252ByteOf(char32_t code) {
    // Code points below 0x80 or from 0xA0 to 0xFF are their own byte, because the table keeps the
    // identity there.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    // Any other code point is searched among the 32 entries of 80-9F: U+20AC gives 0x80, U+0081
    // gives 0x81, and U+0100 is found nowhere.
    for (unsigned byte = 0x80; byte < 0xA0; ++byte)
        if (Cp1252Table[byte] == code) return static_cast<unsigned char>(byte);
    return std::nullopt;
}

std::string Cp1252ToUtf8(const std::string& text) { return ExpandBytes(text, kUtf8Table); }

// Stops at the first problem. A broken sequence is reported by its byte offset, a missing
// character by its code point, and error may be null.
std::optional<std::string> Utf8ToCp1252(const std::string& utf8, std::string* error) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Sequence sequence = DecodeUtf8(bytes + at, utf8.size() - at);
        if (!sequence.valid) {
            if (error) *error = "not valid UTF-8 at byte " + std::to_string(at);
            return std::nullopt;
        }
        const std::optional<unsigned char> byte = Cp1252ByteOf(sequence.code);
        if (!byte) {
            char name[16];
            // %04X pads to four digits, as in U+0100. A valid sequence is at most U+10FFFF, eight
            // characters, which fits the buffer.
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(sequence.code));
            if (error) *error = std::string("the character ") + name + " has no byte in Windows-1252";
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
        at += sequence.length;
    }
    return out;
}

}  // namespace qs
