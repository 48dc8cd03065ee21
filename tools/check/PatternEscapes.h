// Escapes that other pattern languages give a meaning but that the selection filter reads as
// the plain letter after the backslash: "\p{L}" looks for "p{L}", "\u00e9" for "u00e9".
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace qs::check {

struct LiteralEscape {
    std::size_t position = 0;  // byte of the backslash, from 0
    std::string written;       // "\p{L}", "\u00e9", "\h"
    std::string meaning;       // what it means elsewhere: "a Unicode letter"
    std::string instead;       // what to write here for that meaning; empty when nothing does
};

std::vector<LiteralEscape> FindLiteralEscapes(const std::string& pattern);

}  // namespace qs::check
