// Query encoding: trimming, percent-encoding and the "%1" placeholder. (The conversion to
// UTF-8 is the system code page's: platform/CodePage.h.)
#include "search/QueryEncoding.h"

#include "text/ByteExpansion.h"
#include "text/Hex.h"

namespace qs {

namespace {

// What UrlEncode writes for each byte: itself, "+", or "%" and two hexadecimal digits.
constexpr ByteExpansionTable MakeUrlEncodingTable() {
    // Built at compile time into kUrlEncoding, so encoding is one table lookup per byte.
    ByteExpansionTable table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        // Safe bytes are tested before the space, so the space becomes "+" only if IsUrlSafe
        // refuses it.
        if (IsUrlSafe(static_cast<unsigned char>(byte))) {
            table[byte] = ByteExpansion{{static_cast<char>(byte), 0, 0}, 1};
        } else if (byte == ' ') {
            table[byte] = ByteExpansion{{'+', 0, 0}, 1};
        } else {
            // "&" (38) gives "%", the digit for 38 >> 4 = 2 and the digit for its low four bits,
            // 6: "%26".
            table[byte] = ByteExpansion{{'%', UpperHexDigit(byte >> 4), UpperHexDigit(byte)}, 3};
        }
    }
    return table;
}

constexpr ByteExpansionTable kUrlEncoding = MakeUrlEncodingTable();

}  // namespace

std::string TrimSpaces(std::string text) {
    // Only spaces are removed, not tabs. An empty or all-space text finds nothing and returns
    // empty; otherwise "  ab " becomes "  ab" and then "ab".
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) return std::string();
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string UrlEncode(const std::string& text) { return ExpandBytes(text, kUrlEncoding); }

std::string InsertQuery(const std::string& urlTemplate, const std::string& text) {
    const std::size_t placeholder = urlTemplate.find(QueryPlaceholder);
    // Only the first placeholder is replaced; a template without one is returned unchanged, and
    // the query is dropped.
    if (placeholder == std::string::npos) return urlTemplate;
    // sizeof less the terminator, which holds only while QueryPlaceholder is a character array and
    // not a pointer.
    constexpr std::size_t length = sizeof QueryPlaceholder - 1;
    std::string address;
    // Reserves the exact final length, so the three appends never reallocate.
    address.reserve(urlTemplate.size() - length + text.size());
    address.append(urlTemplate, 0, placeholder);
    address.append(text);
    address.append(urlTemplate, placeholder + length, std::string::npos);
    return address;
}

}  // namespace qs
