// The system's conversion of UTF-16 into a code page, shared by the win32 code-page files.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace qs {

// WideCharToMultiByte over the whole text; empty when it fails.
std::string NarrowUtf16(UINT codePage, DWORD flags, std::u16string_view text, BOOL* usedDefault);

// A length as the conversion functions take it; throws std::length_error beyond INT_MAX.
int ConversionLength(std::size_t size);

}  // namespace qs
