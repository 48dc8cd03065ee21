// Conversion with iconv, under the names glibc gives the Windows code pages.
#include <iconv.h>

#include <cerrno>
#include <vector>

#include "tools/import/EncodingNames.h"

namespace qs::importer {

namespace {

// Maps a Windows code page number to a name iconv knows. A few are mapped one by one; 28591 to
// 28605 become ISO-8859-1 to ISO-8859-15 by subtracting 28590. Any other number becomes "CP"
// followed by the number, as 1252 gives CP1252.
std::string IconvName(unsigned codePage) {
    switch (codePage) {
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 20932: return "EUC-JP";
    case Utf8CodePage: return "UTF-8";
    default: break;
    }
    if (codePage >= 28591 && codePage <= 28605) return "ISO-8859-" + std::to_string(codePage - 28590);
    return "CP" + std::to_string(codePage);
}

}  // namespace

// Gives nullopt when iconv does not know the name, or when it stops on bytes it cannot convert.
// The output goes through a 4096-byte buffer: E2BIG only means the buffer is full, so its contents
// are appended and the loop goes on.
std::optional<std::string> CodePageToUtf8(const std::string& bytes, unsigned codePage) {
    const iconv_t converter = iconv_open("UTF-8", IconvName(codePage).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    std::vector<char> buffer(4096);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    bool ok = true;
    while (ok) {
        char* to = buffer.data();
        std::size_t toLeft = buffer.size();
        // When no input remains at the start of a pass, the call with null input asks iconv only
        // for the bytes that end its output.
        const std::size_t done = inLeft > 0 ? iconv(converter, &in, &inLeft, &to, &toLeft)
                                            : iconv(converter, nullptr, nullptr, &to, &toLeft);
        // What was converted is appended before the result is judged, so a full buffer is never
        // lost.
        out.append(buffer.data(), buffer.size() - toLeft);
        if (done != static_cast<std::size_t>(-1)) {
            if (inLeft == 0) break;
        } else if (errno != E2BIG) {
            ok = false;
        }
    }
    // The converter is closed on both the success and the failure path.
    iconv_close(converter);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace qs::importer
