// The names browsers and OpenSearch descriptions give character encodings, by the Windows
// code page that holds the same characters.
#pragma once
#include <string>

namespace qs::importer {

constexpr unsigned Utf8CodePage = 65001;

// The code page of an encoding's name (letter case ignored: "UTF-8", "windows-1251",
// "ISO-8859-1", "Shift_JIS"...); 0 for a name no code page matches. ISO-8859-1 and US-ASCII
// are read as Windows-1252, as browsers read them.
unsigned CodePageOfEncoding(const std::string& name);

}  // namespace qs::importer
