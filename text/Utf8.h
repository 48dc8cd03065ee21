// UTF-8, read one sequence at a time and written from a code point.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace qs {

struct Utf8Sequence {
    // Bytes taken: the whole sequence, or for a broken one its longest valid beginning (at
    // least one byte), so that a reader that replaces it goes on after it.
    std::size_t length = 0;
    bool valid = false;
    char32_t code = 0;  // when valid
};

// The sequence at the start of bytes[0..count); count is at least 1. Overlong forms,
// surrogates and code points above U+10FFFF are broken sequences.
Utf8Sequence DecodeUtf8(const unsigned char* bytes, std::size_t count);

// Appends the code point's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t code);

// True when every sequence of the text is valid UTF-8.
bool IsValidUtf8(const std::string& text);

// The text's code points, U+FFFD for each broken sequence.
std::vector<char32_t> Utf8CodePoints(const std::string& utf8);

}  // namespace qs
