// Byte sets of byte items.
#include "search/pattern/MatchedBytes.h"

namespace qs::pattern {

namespace {

using Layout = CharacterTableLayout;

// Picks the bitmap by the pair the bit belongs to: digit bits take the digit table, word bits the
// word table, and any other bit the space table. The three Not bits return the complement, so
// kNotWord gives every byte outside the word bitmap.
ByteSet EscapeBytes(std::uint8_t bit, const CharacterTables& tables) {
    const std::size_t bitmap = (bit == kDigit || bit == kNotDigit) ? Layout::kDigitBits
                               : (bit == kWord || bit == kNotWord) ? Layout::kWordBits
                                                                   : Layout::kSpaceBits;
    const ByteSet bytes = ByteSet::FromBitmap(tables.data() + bitmap);
    return (bit == kNotDigit || bit == kNotWord || bit == kNotSpace) ? ~bytes : bytes;
}

}  // namespace

ByteSet MatchedBytes(const Item& item, const CharacterTables& tables) {
    ByteSet bytes = item.members;
    // Under (?i), only the bytes written in the item get their other case, since the escapes'
    // bytes are added afterwards; for example, [a] adds A.
    if (item.caseless) item.members.ForEach([&](unsigned byte) { bytes.Set(tables[Layout::kFlipCase + byte]); });
    // Walks each single bit from 1 up to kNotSpace, doubling each time.
    for (std::uint8_t bit = 1; bit <= kNotSpace; bit = static_cast<std::uint8_t>(bit << 1)) {
        if (item.escapes & bit) bytes |= EscapeBytes(bit, tables);
    }
    // Negation is applied to the whole union, so [^a\d] excludes both a and the digits.
    return item.negated ? ~bytes : bytes;
}

}  // namespace qs::pattern
