// Paths are carried as UTF-8 and handed to the system's wide ("W") functions as UTF-16, so
// that a folder named in any script works whatever the system's ANSI code page.
#pragma once
#include <string>

namespace qs {

// The path in UTF-16. Bytes that are not valid UTF-8 are taken as text of the ANSI code page.
// (UTF-16 in std::u16string: std::wstring would link the library's whole wstring, some 35 KiB.)
std::u16string WidePath(const std::string& utf8);

// The units as the system's functions take them.
inline const wchar_t* SystemUnits(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// A path the system gave in UTF-16, as UTF-8; empty when it holds a surrogate without its
// partner, which UTF-8 cannot carry.
std::string PathFromWide(const wchar_t* units, std::size_t count);

}  // namespace qs
