// Text of the configuration (Windows-1252) written for a person at a terminal: control
// characters made visible, every other character in the terminal's own encoding.
#pragma once
#include <functional>
#include <string>

namespace qs::cli {

// The text with control characters and the five bytes that Windows-1252 leaves undefined
// written as escapes (\t, \n, \r, else \xHH), so that they can neither move the cursor nor
// vanish; every other byte stays as it is.
std::string EscapeControls(const std::string& cp1252);

// Windows-1252 text in the bytes of an encoding that converts one character at a time; each
// character the encoding lacks is written \xHH (its Windows-1252 byte). encode gives the
// bytes of a Unicode character, or an empty string when it has none.
std::string ConvertEach(const std::string& cp1252, const std::function<std::string(char32_t code)>& encode);

// Writes a line of Windows-1252 text and a line break to standard output, in the terminal's
// encoding. Elsewhere than Windows that is the locale's character set (UTF-8 on most systems;
// the C locale is ASCII). On Windows a console gets the characters themselves, in any code
// page; output sent to a file or a pipe is in the console's output code page, or the ANSI code
// page when there is no console.
void PrintLine(const std::string& cp1252);

}  // namespace qs::cli
