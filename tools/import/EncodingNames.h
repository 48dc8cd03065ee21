// The names browsers and OpenSearch descriptions give character encodings, by the Windows
// code page that holds the same characters.
#pragma once
#include <optional>
#include <string>

namespace qs::importer {

constexpr unsigned Utf8CodePage = 65001;

// The code page of an encoding's name (letter case ignored: "UTF-8", "windows-1251",
// "ISO-8859-1", "Shift_JIS"...); 0 for a name no code page matches. ISO-8859-1 and US-ASCII
// are read as Windows-1252, as browsers read them; the other ISO-8859 parts and KOI8 have the
// numbers Windows gives them (28592...).
unsigned CodePageOfEncoding(const std::string& name);

// Text in a code page that CodePageOfEncoding gives, as UTF-8 (the system's conversion: iconv,
// or MultiByteToWideChar on Windows). None when the bytes are not text of that code page.
std::optional<std::string> CodePageToUtf8(const std::string& bytes, unsigned codePage);

}  // namespace qs::importer
