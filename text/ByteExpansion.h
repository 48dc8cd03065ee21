// Text conversions that replace each byte by one to three bytes of a table: the one loop that
// the query encoders share.
#pragma once
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace qs {

// What one byte becomes: `length` bytes of `text` (at most three).
struct ByteExpansion {
    char text[3];
    unsigned char length;
};

using ByteExpansionTable = std::array<ByteExpansion, 256>;

// Each byte of `text` replaced by its expansion. The result is sized once for the worst case
// and cut to the length written; a table look-up per byte, no branch on its value.
inline std::string ExpandBytes(const std::string& text, const ByteExpansionTable& table) {
    std::string out;
    if (text.size() > out.max_size() / 3) throw std::length_error("text too long to expand");
    out.resize(text.size() * 3);
    char* next = &out[0];
    for (const char c : text) {
        const ByteExpansion& expansion = table[static_cast<unsigned char>(c)];
        next[0] = expansion.text[0];
        next[1] = expansion.text[1];
        next[2] = expansion.text[2];
        next += expansion.length;
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
    return out;
}

}  // namespace qs
