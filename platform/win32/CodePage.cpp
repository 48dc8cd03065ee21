// The system's ANSI code page, converted by the system.
#include "platform/CodePage.h"

#include <windows.h>

#include <climits>
#include <cstdio>
#include <stdexcept>

#include "text/Utf8.h"

namespace qs {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

int CheckedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long to convert");
    return static_cast<int>(size);
}

std::string Narrow(UINT codePage, DWORD flags, std::u16string_view text, BOOL* usedDefault) {
    if (text.empty()) return std::string();
    const auto* units = reinterpret_cast<const wchar_t*>(text.data());
    const int length = CheckedLength(text.size());
    const int size = WideCharToMultiByte(codePage, flags, units, length, nullptr, 0, nullptr, usedDefault);
    if (size <= 0) return std::string();
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, units, length, &out[0], size, nullptr, usedDefault);
    return out;
}

std::string CodePointName(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

}  // namespace

unsigned AnsiCodePage() { return GetACP(); }

std::string AnsiCodePageName() {
    const unsigned codePage = GetACP();
    if (codePage == CP_UTF8) return "UTF-8 (code page 65001)";
    return "Windows-" + std::to_string(codePage);
}

std::u16string AnsiToUtf16(std::string_view text) {
    if (text.empty()) return std::u16string();
    const int length = CheckedLength(text.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (size <= 0) return std::u16string();
    std::u16string out(static_cast<std::size_t>(size), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, reinterpret_cast<wchar_t*>(&out[0]), size);
    return out;
}

std::string AnsiToUtf8(std::string_view text) { return Narrow(CP_UTF8, 0, AnsiToUtf16(text), nullptr); }

std::string Utf16ToAnsi(std::u16string_view text) { return Narrow(CP_ACP, 0, text, nullptr); }

std::optional<std::string> Utf8ToAnsi(std::string_view text, std::string* error) {
    const bool utf8System = GetACP() == CP_UTF8;
    std::string out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Sequence sequence = DecodeUtf8(bytes + at, text.size() - at);
        if (!sequence.valid) {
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
                units += static_cast<char16_t>(0xD800 + ((sequence.code - 0x10000) >> 10));
                units += static_cast<char16_t>(0xDC00 + ((sequence.code - 0x10000) & 0x3FF));
            }
            BOOL usedDefault = FALSE;
            const std::string character = Narrow(CP_ACP, WC_NO_BEST_FIT_CHARS, units, &usedDefault);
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

std::size_t WholeCharactersWithin(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    if (GetACP() == CP_UTF8) {
        std::size_t end = limit;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        return end;
    }
    std::size_t end = 0;
    while (end < limit) {
        const std::size_t length = IsDBCSLeadByte(static_cast<BYTE>(text[end])) && end + 1 < text.size() ? 2 : 1;
        if (end + length > limit) break;
        end += length;
    }
    return end;
}

}  // namespace qs
