// Escapes and the code page of selections given on the command line.
#include "tools/cli/ArgumentText.h"

#include "text/Hex.h"
#include "text/Utf8.h"
#include "text/Windows1252.h"

namespace qs::cli {

namespace {

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && HexDigitValue(text[i + 2]) >= 0 &&
                   HexDigitValue(text[i + 3]) >= 0) {
            out += static_cast<char>(HexDigitValue(text[i + 2]) * 16 + HexDigitValue(text[i + 3]));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> ArgumentToCp1252(const std::string& argument, std::string* error) {
    if (!IsValidUtf8(argument)) return argument;
    return Utf8ToCp1252(argument, error);
}

std::optional<std::string> SelectionFromArgument(const std::string& argument, std::string* error) {
    std::optional<std::string> text = ArgumentToCp1252(argument, error);
    if (!text) return std::nullopt;
    return Unescape(*text);
}

}  // namespace qs::cli
