// Escapes and the code page of selections given on the command line.
#include "tools/cli/ArgumentText.h"

#include "platform/CodePage.h"
#include "text/Hex.h"
#include "text/Utf8.h"

namespace qs::cli {

namespace {

// The escape at text[at] (\\ or \xHH): its byte and its length; none for any other text.
std::optional<std::pair<char, std::size_t>> EscapeAt(const std::string& text, std::size_t at) {
    if (text[at] != '\\' || at + 1 >= text.size()) return std::nullopt;
    if (text[at + 1] == '\\') return std::make_pair('\\', std::size_t{2});
    if (text[at + 1] == 'x' && at + 3 < text.size() && HexDigitValue(text[at + 2]) >= 0 &&
        HexDigitValue(text[at + 3]) >= 0)
        return std::make_pair(static_cast<char>(HexDigitValue(text[at + 2]) * 16 + HexDigitValue(text[at + 3])),
                              std::size_t{4});
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ArgumentToAnsi(const std::string& argument, std::string* error) {
    if (!IsValidUtf8(argument)) return argument;
    return Utf8ToAnsi(argument, error);
}

std::optional<std::string> SelectionFromArgument(const std::string& argument, std::string* error) {
    // The text between escapes is converted on its own, so that an escape's byte never joins
    // the character before it, and a double-byte character whose second byte is a backslash
    // is never read as an escape.
    const bool utf8 = IsValidUtf8(argument);
    std::string out;
    std::size_t literal = 0;
    const auto flush = [&](std::size_t end) {
        const std::string text = argument.substr(literal, end - literal);
        const std::optional<std::string> ansi = utf8 ? Utf8ToAnsi(text, error) : text;
        if (ansi) out += *ansi;
        return ansi.has_value();
    };
    for (std::size_t at = 0; at < argument.size();) {
        const auto escape = EscapeAt(argument, at);
        if (!escape) {
            ++at;
            continue;
        }
        if (!flush(at)) return std::nullopt;
        out += escape->first;
        at += escape->second;
        literal = at;
    }
    if (!flush(argument.size())) return std::nullopt;
    return out;
}

}  // namespace qs::cli
