// Windows-1252, the ANSI code page that texts are taken to be in wherever a conversion needs
// one: its table of code points, and its conversions to and from UTF-8.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qs {

// Code point of each Windows-1252 byte; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the code point of the same number, as the
// system's conversion functions have them.
extern const std::array<std::uint16_t, 256> Cp1252Table;

// The byte whose code point is `code`; none when the code page has no such character.
std::optional<unsigned char> Cp1252ByteOf(char32_t code);

// Reads the bytes as Windows-1252 and writes them as UTF-8.
std::string Cp1252ToUtf8(const std::string& text);

// Reads UTF-8 and writes Windows-1252. None, with a one-line reason in *error, when the text
// is not valid UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToCp1252(const std::string& utf8, std::string* error = nullptr);

}  // namespace qs
