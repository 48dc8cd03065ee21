// The crosscheck files: one case a line, "1" or "0" (Perl's answer: match or not), the
// pattern and the text, separated by tabs, with %XX escapes that carry any byte of a pattern
// or a text on one line. Empty lines and lines starting with "#" are comments.
#pragma once
#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace qs::test {

inline int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

inline std::string Unescape(const std::string& field) {
    std::string bytes;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size() && HexValue(field[i + 1]) >= 0 && HexValue(field[i + 2]) >= 0) {
            bytes += static_cast<char>(HexValue(field[i + 1]) * 16 + HexValue(field[i + 2]));
            i += 2;
        } else {
            bytes += field[i];
        }
    }
    return bytes;
}

struct CrosscheckCase {
    int line = 0;
    bool matches = false;
    std::string pattern;
    std::string text;

    // How a failure names the case.
    std::string Shown() const {
        return "line " + std::to_string(line) + ": pattern \"" + pattern + "\" on \"" + text + '"';
    }
};

// The cases of a file's contents; a line that is neither a case nor a comment throws.
inline std::vector<CrosscheckCase> ReadCrosscheckCases(const std::string& contents) {
    std::vector<CrosscheckCase> cases;
    std::istringstream file(contents);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos)
            throw std::runtime_error("line " + std::to_string(number) + " is not answer<TAB>pattern<TAB>text");
        cases.push_back({number, line.substr(0, first) == "1", Unescape(line.substr(first + 1, second - first - 1)),
                         Unescape(line.substr(second + 1))});
    }
    return cases;
}

}  // namespace qs::test
