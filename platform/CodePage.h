// The system's ANSI code page: the selection and the configuration's texts are in it. On
// Windows the system converts, with the code page's own table (double-byte characters as
// pairs); the POSIX stand-in takes Windows-1252.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qs {

// The code page's number (1252, 1251, 932...) and its name ("Windows-1251").
unsigned AnsiCodePage();
std::string AnsiCodePageName();

// The text as UTF-8; a byte the code page does not define keeps the code point the system's
// table gives it (Windows-1252's 0x81 is U+0081).
std::string AnsiToUtf8(std::string_view text);

// The text as UTF-16 units.
std::u16string AnsiToUtf16(std::string_view text);

// UTF-16 as the system's 8-bit functions hand it out: a character the code page lacks becomes
// the code page's best fit for it, or "?".
std::string Utf16ToAnsi(std::u16string_view text);

// UTF-8 in the code page, exactly: none, with a one-line reason in *error, when the text is
// not valid UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToAnsi(std::string_view text, std::string* error = nullptr);

// The number of bytes of text that end on a whole character: a double-byte character is
// never cut in two. At most limit.
std::size_t WholeCharactersWithin(std::string_view text, std::size_t limit);

}  // namespace qs
