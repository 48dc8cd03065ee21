// Escapes for control characters, and the conversion one character at a time.
#include "tools/cli/TerminalText.h"

#include <cstdio>

#include "text/Windows1252.h"

namespace qs::cli {

namespace {

bool IsUndefinedInCp1252(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

void AppendHexEscape(std::string& out, unsigned char byte) {
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    out += escape;
}

}  // namespace

std::string EscapeControls(const std::string& cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (const char c : cp1252) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte == '\t')
            out += "\\t";
        else if (byte == '\n')
            out += "\\n";
        else if (byte == '\r')
            out += "\\r";
        else if (byte < 0x20 || byte == 0x7F || IsUndefinedInCp1252(byte))
            AppendHexEscape(out, byte);
        else
            out += c;
    }
    return out;
}

std::string ConvertEach(const std::string& cp1252, const std::function<std::string(char32_t code)>& encode) {
    std::string out;
    out.reserve(cp1252.size());
    for (const char c : cp1252) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
            continue;
        }
        const std::string bytes = encode(Cp1252Table[byte]);
        if (bytes.empty())
            AppendHexEscape(out, byte);
        else
            out += bytes;
    }
    return out;
}

}  // namespace qs::cli
