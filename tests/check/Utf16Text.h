// Configuration files written as UTF-16 LE with the byte order mark, from UTF-8 text: what a
// test writes then reads alike on every code page.
#pragma once
#include <string>

#include "text/Utf16.h"

// LF line ends become CR LF, as Notepad writes them.
inline std::string Utf16File(const std::string& utf8) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : qs::Utf8ToUtf16(utf8).value_or(std::u16string())) {
        if (unit == u'\n') bytes += std::string("\r\0", 2);
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}
