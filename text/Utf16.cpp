// UTF-16 and UTF-8, code point by code point.
#include "text/Utf16.h"

#include "text/Utf8.h"

namespace qs {

namespace {
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
}  // namespace

std::optional<std::string> Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        char32_t code = unit;
        if (IsHighSurrogate(unit)) {
            if (i + 1 == text.size() || !IsLowSurrogate(text[i + 1])) return std::nullopt;
            // Combines the pair and moves i onto the low unit, so the loop does not read it again:
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsLowSurrogate(unit)) {
            // A low surrogate reached here has no high surrogate before it, so it is unpaired.
            return std::nullopt;
        }
        AppendUtf8(out, code);
    }
    return out;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // One unit per byte is the most the result can take, since every sequence of one to four bytes
    // yields one or two units.
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Sequence sequence = DecodeUtf8(bytes + at, text.size() - at);
        if (!sequence.valid) return std::nullopt;
        at += sequence.length;
        if (sequence.code < 0x10000) {
            out += static_cast<char16_t>(sequence.code);
        } else {
            // Splits a code point above U+FFFF into a surrogate pair: for 0x1F600, 0xF600 >> 10 =
            // 0x3D gives D83D, and 0xF600 & 0x3FF = 0x200 gives DE00.
            out += static_cast<char16_t>(0xD800 + ((sequence.code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((sequence.code - 0x10000) & 0x3FF));
        }
    }
    return out;
}

}  // namespace qs
