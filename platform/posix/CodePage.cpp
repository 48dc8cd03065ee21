// The stand-in's ANSI code page is Windows-1252: one byte per character, no double-byte
// characters; to and from UTF-16 units over its table, as the system's functions convert.
#include "platform/CodePage.h"

#include "platform/posix/CodePage1252.h"
#include "text/Windows1252.h"

namespace qs {

// Converts between the ANSI code page, fixed here at 1252 with one byte per character, and UTF-8
// or UTF-16. Each byte maps to one unit through Cp1252Table, and each unit maps back to one byte,
// so lengths in bytes and in units are equal. Narrowing never fails: a unit with no exact byte
// takes BestFit1252's byte, else '?'. Of the conversions here, only Utf8ToAnsi can report a
// failure.
unsigned AnsiCodePage() { return 1252; }
std::string AnsiCodePageName() { return "Windows-1252"; }

std::string AnsiToUtf8(std::string_view text) { return Cp1252ToUtf8(std::string(text)); }

std::u16string AnsiToUtf16(std::string_view text) { return Widen1252(text.data(), text.size()); }

std::string Utf16ToAnsi(std::u16string_view text) { return Narrow1252(text.data(), text.size()); }

std::optional<std::string> Utf8ToAnsi(std::string_view text, std::string* error) {
    return Utf8ToCp1252(std::string(text), error);
}

// With one byte per character any cut is a whole one, so this is just the smaller of size and
// limit: 10 bytes with limit 4 gives 4, and 3 bytes with limit 4 gives 3.
std::size_t WholeCharactersWithin(std::string_view text, std::size_t limit) {
    return text.size() < limit ? text.size() : limit;
}

char16_t UnitFrom1252(unsigned char byte) { return Cp1252Table[byte]; }

unsigned char UnitTo1252(char16_t unit) {
    if (const std::optional<unsigned char> byte = Cp1252ByteOf(unit)) return *byte;
    const int bestFit = BestFit1252(unit);
    // A negative best fit means no near byte exists, so '?' stands in and the output keeps one
    // byte per unit.
    return bestFit < 0 ? '?' : static_cast<unsigned char>(bestFit);
}

std::u16string Widen1252(const char* bytes, std::size_t count) {
    std::u16string units(count, u'\0');
    for (std::size_t i = 0; i < count; ++i) units[i] = UnitFrom1252(static_cast<unsigned char>(bytes[i]));
    return units;
}

std::string Narrow1252(const char16_t* units, std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(UnitTo1252(units[i]));
    return bytes;
}

}  // namespace qs
