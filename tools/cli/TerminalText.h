// Text written for a person at a terminal. The configuration's text (bytes of the system's ANSI
// code page) is turned into UTF-8 once, with its control characters made visible; paths and
// the tools' own words are UTF-8 already. Lines go out in the terminal's own encoding.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

namespace qs::cli {

// The configuration's text as UTF-8, with control characters and the bytes the code page
// leaves undefined written as escapes (\t, \n, \r, else \xHH), so that they can neither move
// the cursor nor vanish.
std::string VisibleText(const std::string& ansi);

// The number of characters of UTF-8 text, for columns.
std::size_t CharacterCount(const std::string& utf8);

// UTF-8 text in the bytes of an encoding that converts one character at a time. A character
// the encoding lacks is written as its bytes in the ANSI code page (\xHH), or as "?" when the
// code page lacks it too. encode gives the bytes of a Unicode character, or an empty string
// when it has none.
std::string ConvertEach(const std::string& utf8, const std::function<std::string(char32_t code)>& encode);

// Writes a line of UTF-8 text and a line break to standard output, in the terminal's encoding.
// Elsewhere than Windows that is the locale's character set (UTF-8 on most systems; the C
// locale is ASCII). On Windows a console gets the characters themselves, in any code page;
// output sent to a file or a pipe is in the console's output code page, or the ANSI code page
// when there is no console.
void PrintLine(const std::string& utf8);

// Writes UTF-8 text to the stream: as its bytes, or, on Windows, to a console as its
// characters, which the console shows whatever its code page.
void WriteUtf8(std::FILE* stream, const std::string& utf8);

}  // namespace qs::cli
