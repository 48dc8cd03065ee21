// Escapes for control characters, and the conversion one character at a time.
#include "tools/cli/TerminalText.h"

#include "platform/CodePage.h"
#include "text/Hex.h"
#include "text/Utf8.h"

namespace qs::cli {

namespace {

void AppendHexEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    out += UpperHexDigit(byte >> 4);
    out += UpperHexDigit(byte);
}

// Calls each(code, bytes) for every character of the UTF-8 text; a broken sequence comes as
// U+FFFD with its bytes.
template <typename Each>
void ForEachCharacter(const std::string& utf8, Each each) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Sequence sequence = DecodeUtf8(bytes + at, utf8.size() - at);
        each(sequence.valid ? sequence.code : U'\xFFFD', utf8.substr(at, sequence.length));
        at += sequence.length;
    }
}

}  // namespace

std::string VisibleText(const std::string& ansi) {
    std::string out;
    out.reserve(ansi.size());
    // The system's tables give the bytes a code page leaves undefined the C1 control of the
    // same number (Windows-1252's 0x81 is U+0081), and no defined byte a control.
    ForEachCharacter(AnsiToUtf8(ansi), [&out](char32_t code, const std::string& bytes) {
        if (code == '\t')
            out += "\\t";
        else if (code == '\n')
            out += "\\n";
        else if (code == '\r')
            out += "\\r";
        else if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            AppendHexEscape(out, static_cast<unsigned char>(code));
        else
            out += bytes;
    });
    return out;
}

std::size_t CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string ConvertEach(const std::string& utf8, const std::function<std::string(char32_t code)>& encode) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCharacter(utf8, [&](char32_t code, const std::string& bytes) {
        if (code < 0x80) {
            out += bytes;
            return;
        }
        const std::string encoded = encode(code);
        if (!encoded.empty()) {
            out += encoded;
            return;
        }
        const std::optional<std::string> ansi = Utf8ToAnsi(bytes);
        if (!ansi) {
            out += '?';
            return;
        }
        for (const char byte : *ansi) AppendHexEscape(out, static_cast<unsigned char>(byte));
    });
    return out;
}

}  // namespace qs::cli
