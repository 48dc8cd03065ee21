// The code page as the tools put it to a person: its name, and typed text (UTF-8) taken into
// it exactly. Kept apart from the conversions the plug-in itself runs.
#include <windows.h>

#include "platform/CodePage.h"
#include "platform/win32/NarrowUtf16.h"
#include "text/Hex.h"
#include "text/Utf8.h"

namespace qs {

namespace {

// "U+00E9".
std::string CodePointName(char32_t code) {
    // Names the ANSI code page for messages and converts typed UTF-8 into it strictly. Utf8ToAnsi
    // walks the text one decoded sequence at a time. It copies ASCII byte for byte, or every
    // sequence on a UTF-8 system. Each other code point is narrowed on its own with best-fit
    // mapping turned off, so a character without an exact byte fails with an error naming that
    // character and the code page, instead of being replaced.
    std::string digits;
    // Gives four hex digits for codes up to 0xFFFF (shifts 12, 8, 4, 0) and six beyond that (from
    // shift 20).
    for (int shift = code > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) digits += UpperHexDigit(code >> shift);
    return "U+" + digits;
}

}  // namespace

std::string AnsiCodePageName() {
    const unsigned codePage = GetACP();
    if (codePage == CP_UTF8) return "UTF-8 (code page 65001)";
    return "Windows-" + std::to_string(codePage);
}

std::optional<std::string> Utf8ToAnsi(std::string_view text, std::string* error) {
    const bool utf8System = GetACP() == CP_UTF8;
    std::string out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Sequence sequence = DecodeUtf8(bytes + at, text.size() - at);
        if (!sequence.valid) {
            // The error gives the offset of the bad sequence's first byte, and nothing is
            // converted.
            if (error) *error = "not valid UTF-8 at byte " + std::to_string(at);
            return std::nullopt;
        }
        if (utf8System || sequence.code < 0x80) {
            out.append(text.substr(at, sequence.length));
        } else {
            std::u16string units;
            if (sequence.code < 0x10000) {
                units += static_cast<char16_t>(sequence.code);
            } else {
                // A code above 0xFFFF becomes a surrogate pair: for 0x1F600, 0x1F600 - 0x10000 =
                // 0xF600, the high unit is 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 +
                // 0x200 = 0xDE00.
                units += static_cast<char16_t>(0xD800 + ((sequence.code - 0x10000) >> 10));
                units += static_cast<char16_t>(0xDC00 + ((sequence.code - 0x10000) & 0x3FF));
            }
            BOOL usedDefault = FALSE;
            const std::string character = NarrowUtf16(CP_ACP, WC_NO_BEST_FIT_CHARS, units, &usedDefault);
            // usedDefault catches a character swapped for the default byte, and an empty result is
            // a conversion that failed.
            if (character.empty() || usedDefault) {
                if (error) *error = "the character " + CodePointName(sequence.code) + " has no byte in " + AnsiCodePageName();
                return std::nullopt;
            }
            out += character;
        }
        at += sequence.length;
    }
    return out;
}

}  // namespace qs
