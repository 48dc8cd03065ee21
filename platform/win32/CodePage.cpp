// The system's ANSI code page, converted by the system: what the plug-in itself needs.
#include "platform/CodePage.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

#include "platform/win32/NarrowUtf16.h"

namespace qs {

// Converts between the system's ANSI code page and UTF-16 or UTF-8 with MultiByteToWideChar and
// WideCharToMultiByte. Each function is called twice: first with no buffer to learn the size, then
// into a string of that size. ConversionLength guards the narrowing of size_t to the int both
// functions take. A failed conversion yields an empty string. WholeCharactersWithin shortens
// narrowed text so that the cut falls between characters.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

int ConversionLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long to convert");
    return static_cast<int>(size);
}

std::string NarrowUtf16(UINT codePage, DWORD flags, std::u16string_view text, BOOL* usedDefault) {
    if (text.empty()) return std::string();
    const auto* units = reinterpret_cast<const wchar_t*>(text.data());
    const int length = ConversionLength(text.size());
    const int size = WideCharToMultiByte(codePage, flags, units, length, nullptr, 0, nullptr, usedDefault);
    // A size of zero or less is the function's failure, and the empty string stands for it.
    if (size <= 0) return std::string();
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, units, length, &out[0], size, nullptr, usedDefault);
    return out;
}

unsigned AnsiCodePage() { return GetACP(); }

std::u16string AnsiToUtf16(std::string_view text) {
    if (text.empty()) return std::u16string();
    const int length = ConversionLength(text.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (size <= 0) return std::u16string();
    std::u16string out(static_cast<std::size_t>(size), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, reinterpret_cast<wchar_t*>(&out[0]), size);
    return out;
}

std::string AnsiToUtf8(std::string_view text) { return NarrowUtf16(CP_UTF8, 0, AnsiToUtf16(text), nullptr); }

std::string Utf16ToAnsi(std::u16string_view text) { return NarrowUtf16(CP_ACP, 0, text, nullptr); }

std::size_t WholeCharactersWithin(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    if (GetACP() == CP_UTF8) {
        std::size_t end = limit;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        return end;
    }
    std::size_t end = 0;
    while (end < limit) {
        // A lead byte counts as two bytes only when its trail byte exists. A pair that would pass
        // the limit stops the walk, so a pair at bytes 3 and 4 with a limit of 4 returns 3.
        const std::size_t length = IsDBCSLeadByte(static_cast<BYTE>(text[end])) && end + 1 < text.size() ? 2 : 1;
        if (end + length > limit) break;
        end += length;
    }
    return end;
}

}  // namespace qs
