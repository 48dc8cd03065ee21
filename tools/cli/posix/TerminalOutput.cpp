// The terminal's encoding is the character set of the locale the environment names (LANG,
// LC_ALL, LC_CTYPE). It is looked up without changing this process's own locale, which the
// plug-in's code runs under.
#include "tools/cli/TerminalText.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <cstring>


namespace qs::cli {

namespace {

std::string LocaleCodeSet() {
    // The environment's LC_CTYPE is read into a separate locale object, so setlocale and the
    // process's current locale are not touched.
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    // When no locale object can be made, the name of plain ASCII is used, so non-ASCII characters
    // take the escape path.
    if (locale == static_cast<locale_t>(nullptr)) return "ANSI_X3.4-1968";
    std::string codeSet = nl_langinfo_l(CODESET, locale);
    // The name is copied into codeSet before the locale is freed, because the text nl_langinfo_l
    // returns belongs to that locale.
    freelocale(locale);
    return codeSet;
}

class TerminalEncoder {
public:
    TerminalEncoder() {
        const std::string codeSet = LocaleCodeSet();
        // Only these two spellings skip conversion; any other name for UTF-8 still goes through
        // iconv one character at a time.
        utf8_ = codeSet == "UTF-8" || codeSet == "utf8";
        // If iconv_open fails, converter_ keeps its -1 error value, and Encode then returns empty
        // for every non-ASCII character.
        if (!utf8_) converter_ = iconv_open(codeSet.c_str(), "UTF-32LE");
    }
    ~TerminalEncoder() {
        if (converter_ != reinterpret_cast<iconv_t>(-1)) iconv_close(converter_);
    }
    TerminalEncoder(const TerminalEncoder&) = delete;
    TerminalEncoder& operator=(const TerminalEncoder&) = delete;

    std::string Line(const std::string& utf8) {
        if (utf8_) return utf8;
        return ConvertEach(utf8, [this](char32_t code) { return Encode(code); });
    }

private:
    std::string Encode(char32_t code) {
        if (converter_ == reinterpret_cast<iconv_t>(-1)) return std::string();
        // The four bytes are laid out least significant first to match the "UTF-32LE" source
        // encoding given to iconv_open.
        char in[4] = {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8 & 0xFF),
                      static_cast<char>(code >> 16 & 0xFF), static_cast<char>(code >> 24 & 0xFF)};
        char out[16];
        char* inPointer = in;
        char* outPointer = out;
        std::size_t inLeft = sizeof in, outLeft = sizeof out;
        // The shift state is reset before each character, so each call starts fresh and does not
        // depend on the ones before it.
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter_, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1))
            return std::string();
        return std::string(out, sizeof out - outLeft);
    }

    bool utf8_ = false;
    iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
};

}  // namespace

void PrintLine(const std::string& utf8) {
    // The encoder is built on the first call, and later lines reuse the locale found then.
    static TerminalEncoder encoder;
    const std::string line = encoder.Line(utf8);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// On this platform the bytes are written as they are, with no conversion, unlike PrintLine.
void WriteUtf8(std::FILE* stream, const std::string& utf8) { std::fwrite(utf8.data(), 1, utf8.size(), stream); }

}  // namespace qs::cli
