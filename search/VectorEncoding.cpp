// AVX-512 loops of the query encoders. Elsewhere than on 64-bit x86, Available() is false.
//
// UrlEncode: most bytes stay themselves (letters, digits, - . _) or become one byte (the
// space, "+"), so a block of 63 bytes without one that needs "%XX" is translated and written
// as a whole. A block with some is spread out, 21 bytes at a time, to three places per byte
// (the byte or "%", and two hexadecimal digits), and the compress instruction keeps the places
// that count: no branch per escaped byte.
// Latin-1 to UTF-8: each byte becomes one or two, the second of a pair being the low six
// bits; 32 bytes are widened to 32 byte pairs and the compress instruction keeps the second
// byte of the pairs that need one.
#include "search/VectorEncoding.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#define QS_AVX512_ENCODING __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

namespace qs::vector_encoding {

namespace {

// Non-zero for the bytes below 0x80 that UrlEncode does not write as "%XX": A-Z a-z 0-9 - . _
// and the space.
struct UnescapedTable {
    unsigned char bytes[128];
};

constexpr UnescapedTable MakeUnescapedTable() {
    UnescapedTable table{};
    for (unsigned c = 0; c < 128; ++c) {
        const bool letter = (c | 0x20) - 'a' < 26;
        const bool digit = c - '0' < 10;
        table.bytes[c] = letter || digit || c == '-' || c == '.' || c == '_' || c == ' ';
    }
    return table;
}

alignas(64) constexpr UnescapedTable kUnescaped = MakeUnescapedTable();

// Bits of the bytes UrlEncode writes as "%XX": one look-up in a table of the 128 bytes below
// 0x80 (a two-register byte permutation), and every byte from 0x80 up.
QS_AVX512_ENCODING inline std::uint64_t EscapedBytes(__m512i bytes) {
    const __m512i unescaped = _mm512_permutex2var_epi8(_mm512_load_si512(kUnescaped.bytes), bytes,
                                                        _mm512_load_si512(kUnescaped.bytes + 64));
    return ~_mm512_test_epi8_mask(unescaped, unescaped) | _mm512_movepi8_mask(bytes);
}

bool ScalarEscaped(unsigned char c) { return c >= 0x80 || kUnescaped.bytes[c] == 0; }

}  // namespace

bool Available() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
           __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi2");
}

QS_AVX512_ENCODING std::size_t UrlEncodedLength(const unsigned char* text, std::size_t length) {
    std::size_t escaped = 0;
    std::size_t i = 0;
    for (; i + 64 <= length; i += 64) {
        escaped += static_cast<std::size_t>(__builtin_popcountll(EscapedBytes(_mm512_loadu_si512(text + i))));
    }
    for (; i < length; ++i) escaped += ScalarEscaped(text[i]);
    return length + 2 * escaped;
}

namespace {

// A block is 63 bytes, three parts of 21. Each byte of a part gets three places in a vector
// (63 of its 64): the byte as written ("%" when it is escaped), its high digit, its low digit.
// The compress instruction keeps the first place of every byte and the two others of the
// escaped ones.
constexpr unsigned kPartBytes = 21;
constexpr unsigned kParts = 3;
constexpr unsigned kBlockBytes = kParts * kPartBytes;
constexpr std::uint64_t kPartMask = (std::uint64_t{1} << kPartBytes) - 1;
constexpr std::uint64_t kBlockMask = (std::uint64_t{1} << kBlockBytes) - 1;
constexpr std::uint64_t kFirstPlaces = 0x1249249249249249ull;  // places 0, 3, 6 ... 60

struct SpreadIndices {
    unsigned char firstAndHigh[kParts][64];  // per part: the byte from `first`, the high digit from `high`
    unsigned char low[kParts][64];           // per part: the low digit from `low`
};

constexpr SpreadIndices MakeSpreadIndices() {
    SpreadIndices indices{};
    for (unsigned part = 0; part < kParts; ++part) {
        for (unsigned place = 0; place < 3 * kPartBytes; ++place) {
            const unsigned byte = kPartBytes * part + place / 3;
            indices.firstAndHigh[part][place] = static_cast<unsigned char>(place % 3 == 1 ? 64 + byte : byte);
            indices.low[part][place] = static_cast<unsigned char>(byte);
        }
    }
    return indices;
}

alignas(64) constexpr SpreadIndices kSpread = MakeSpreadIndices();
alignas(64) constexpr char kHexDigits4[65] =
    "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";

}  // namespace

QS_AVX512_ENCODING std::size_t UrlEncodePrefix(const unsigned char* text, std::size_t length, char* out,
                                               char** outEnd) {
    const __m512i hexDigits = _mm512_load_si512(kHexDigits4);
    const __m512i nibble = _mm512_set1_epi8(0x0F);
    const __m512i plus = _mm512_set1_epi8('+');
    const __m512i percent = _mm512_set1_epi8('%');
    __m512i firstAndHigh[kParts], low[kParts];
    for (unsigned part = 0; part < kParts; ++part) {
        firstAndHigh[part] = _mm512_load_si512(kSpread.firstAndHigh[part]);
        low[part] = _mm512_load_si512(kSpread.low[part]);
    }
    std::size_t block = 0;
    for (; block + 64 <= length; block += kBlockBytes) {
        const __m512i bytes = _mm512_loadu_si512(text + block);
        const std::uint64_t escaped = EscapedBytes(bytes) & kBlockMask;
        const __m512i translated =
            _mm512_mask_mov_epi8(bytes, _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(' ')), plus);
        if (escaped == 0) {
            _mm512_storeu_si512(out, translated);
            out += kBlockBytes;
            continue;
        }
        const __m512i first = _mm512_mask_mov_epi8(translated, escaped, percent);
        const __m512i high = _mm512_shuffle_epi8(hexDigits, _mm512_and_si512(_mm512_srli_epi16(bytes, 4), nibble));
        const __m512i lowDigits = _mm512_shuffle_epi8(hexDigits, _mm512_and_si512(bytes, nibble));
        for (unsigned part = 0; part < kParts; ++part) {
            const std::uint64_t partEscaped = (escaped >> (kPartBytes * part)) & kPartMask;
            __m512i spread = _mm512_permutex2var_epi8(first, firstAndHigh[part], high);
            spread = _mm512_mask_permutexvar_epi8(spread, kFirstPlaces << 2, low[part], lowDigits);
            const std::uint64_t escapedFirsts = _pdep_u64(partEscaped, kFirstPlaces);
            const std::uint64_t keep = kFirstPlaces | escapedFirsts << 1 | escapedFirsts << 2;
            _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, spread));
            out += kPartBytes + 2 * __builtin_popcountll(partEscaped);
        }
    }
    *outEnd = out;
    return block;
}

QS_AVX512_ENCODING std::size_t Utf8LengthBound(const unsigned char* text, std::size_t length) {
    std::size_t extra = 0;
    std::size_t i = 0;
    const __m512i first = _mm512_set1_epi8(static_cast<char>(0x80));
    const __m512i span = _mm512_set1_epi8(0x20);
    for (; i + 64 <= length; i += 64) {
        const __m512i bytes = _mm512_loadu_si512(text + i);
        extra += static_cast<std::size_t>(__builtin_popcountll(_mm512_movepi8_mask(bytes)) +
                                          __builtin_popcountll(_mm512_cmplt_epu8_mask(_mm512_sub_epi8(bytes, first), span)));
    }
    for (; i < length; ++i) extra += (text[i] >> 7) + ((text[i] & 0xE0) == 0x80 ? 1 : 0);
    return length + extra;
}

QS_AVX512_ENCODING std::size_t Latin1ToUtf8Prefix(const unsigned char* text, std::size_t length, char* out,
                                                  char** outEnd) {
    const __m256i first = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i span = _mm256_set1_epi8(0x20);
    std::size_t block = 0;
    for (; block + 32 <= length; block += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + block));
        if (_mm256_cmplt_epu8_mask(_mm256_sub_epi8(bytes, first), span) != 0) break;
        const __mmask32 high = _mm256_movepi8_mask(bytes);
        // Per byte a pair: the byte itself, or 0xC0 | byte >> 6 and 0x80 | byte & 0x3F.
        const __m512i wide = _mm512_cvtepu8_epi16(bytes);
        const __m512i lead = _mm512_or_si512(_mm512_srli_epi16(wide, 6), _mm512_set1_epi16(0xC0));
        const __m512i trail = _mm512_slli_epi16(
            _mm512_or_si512(_mm512_and_si512(wide, _mm512_set1_epi16(0x3F)), _mm512_set1_epi16(0x80)), 8);
        const __m512i pairs = _mm512_mask_blend_epi16(high, wide, _mm512_or_si512(lead, trail));
        const std::uint64_t keep = 0x5555555555555555ull | _pdep_u64(high, 0xAAAAAAAAAAAAAAAAull);
        _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, pairs));
        out += 32 + __builtin_popcount(high);
    }
    *outEnd = out;
    return block;
}

}  // namespace qs::vector_encoding

#else

namespace qs::vector_encoding {

bool Available() { return false; }
std::size_t UrlEncodedLength(const unsigned char*, std::size_t length) { return length; }
std::size_t UrlEncodePrefix(const unsigned char*, std::size_t, char* out, char** outEnd) {
    *outEnd = out;
    return 0;
}
std::size_t Utf8LengthBound(const unsigned char*, std::size_t length) { return length; }
std::size_t Latin1ToUtf8Prefix(const unsigned char*, std::size_t, char* out, char** outEnd) {
    *outEnd = out;
    return 0;
}

}  // namespace qs::vector_encoding

#endif
