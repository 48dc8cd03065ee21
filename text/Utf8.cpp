// UTF-8 sequences by the rules of the Unicode standard (its table of well-formed sequences).
#include "text/Utf8.h"

namespace qs {

// The lead byte fixes the length and the payload bits, and each later byte adds six bits: E2 82 AC
// gives 0x2, then 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
Utf8Sequence DecodeUtf8(const unsigned char* bytes, std::size_t count) {
    Utf8Sequence sequence;
    const unsigned char lead = bytes[0];
    // A byte below 0x80 is its own code point, one byte long.
    if (lead < 0x80) return Utf8Sequence{1, true, lead};
    std::size_t length = 0;
    char32_t code = 0;
    // The second byte's range narrows after some leads (no overlong form, no surrogate, no
    // code point above U+10FFFF); every later byte is 0x80-0xBF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of code points below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
        // would encode a surrogate (D800-DFFF).
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        // After F0 a second byte below 90 would be overlong, and after F4 one above 8F would lie
        // beyond U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Continuation bytes 80-BF and leads F5-FF start no sequence; taking one byte lets the
        // caller move past it.
        return Utf8Sequence{1, false, 0};
    }
    std::size_t taken = 1;
    for (; taken < length; ++taken) {
        // A sequence cut off by the end of the data counts the bytes it had: E2 82 as the last two
        // bytes gives length 2, invalid.
        if (taken >= count) return Utf8Sequence{taken, false, 0};
        const unsigned char next = bytes[taken];
        // The length stops before the byte that breaks the sequence, so that byte is read next as
        // a lead: in E2 41, E2 is broken with length 1, and 41 is then read as "A".
        if (next < (taken == 1 ? low : 0x80) || next > (taken == 1 ? high : 0xBF)) return Utf8Sequence{taken, false, 0};
        code = (code << 6) | (next & 0x3F);
    }
    sequence.length = length;
    sequence.valid = true;
    sequence.code = code;
    return sequence;
}

// The length follows from the size of the code point: 0xE9 becomes C3 A9 (0xC0 | 3, 0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsValidUtf8(const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Sequence sequence = DecodeUtf8(bytes + at, text.size() - at);
        if (!sequence.valid) return false;
        at += sequence.length;
    }
    return true;
}

std::vector<char32_t> Utf8CodePoints(const std::string& utf8) {
    std::vector<char32_t> codes;
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Sequence sequence = DecodeUtf8(bytes + at, utf8.size() - at);
        // Each broken sequence gives one U+FFFD for all the bytes it took, so E2 82 at the end of
        // the text gives one, not two.
        codes.push_back(sequence.valid ? sequence.code : 0xFFFD);
        at += sequence.length;
    }
    return codes;
}

}  // namespace qs
