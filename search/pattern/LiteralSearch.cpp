// Substring search by two of the literal's bytes: the text is compared 16 bytes at a time with
// the two bytes of the literal that are least likely in ordinary text, each at its offset, and
// only where both agree is the whole literal compared. Ordinary text rarely holds the pair, so
// the search runs at nearly the speed of reading the text.
//
// The scan uses SSE2, which every x86 processor that runs a current Windows has; the check at
// run time keeps an older one (or another architecture) on the plain search, which also takes
// what is left at the end of the text.
#include "search/pattern/LiteralSearch.h"

#include <algorithm>
#include <cstring>

#include "text/X86Vectors.h"

namespace qs::pattern {

namespace {

// How common a byte is in selected text, roughly: 0 rare, 9 very common.
int Commonness(unsigned char byte) {
    static const char kLetters[] = "etaoinshrdlcumwfgypbvkjxqz";  // by frequency in prose
    if (byte == ' ') return 9;
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte - 'A' + 'a');
    if (byte >= 'a' && byte <= 'z') {
        const auto rank = static_cast<int>(std::strchr(kLetters, byte) - kLetters);
        return 8 - rank * 6 / 26;
    }
    if (byte >= '0' && byte <= '9') return 4;
    if (byte < 0x20 || byte == 0x7F) return 1;
    if (byte >= 0x80) return 2;
    return 3;  // punctuation
}

struct Probe {
    std::size_t first;   // offsets in the literal of the two bytes compared, first < second
                         // (both 0 for a literal of one byte)
    std::size_t second;
};

// The rarest byte, and the rarest of the others, a byte of another value where there is one;
// a literal of one byte compares it twice.
Probe ChooseProbe(const std::string& literal) {
    if (literal.size() == 1) return {0, 0};
    const auto commonness = [&](std::size_t i) { return Commonness(static_cast<unsigned char>(literal[i])); };
    std::size_t rarest = 0;
    for (std::size_t i = 1; i < literal.size(); ++i) {
        if (commonness(i) < commonness(rarest)) rarest = i;
    }
    const auto score = [&](std::size_t i) { return commonness(i) * 2 + (literal[i] == literal[rarest] ? 1 : 0); };
    std::size_t other = rarest == 0 ? 1 : 0;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (i != rarest && score(i) < score(other)) other = i;
    }
    return {std::min(rarest, other), std::max(rarest, other)};
}

bool MatchesAt(const char* text, const std::string& literal) {
    return std::memcmp(text, literal.data(), literal.size()) == 0;
}

// Candidates from `start` on, one at a time.
bool ContainsFrom(std::string_view text, const std::string& literal, std::size_t start) {
    return text.find(literal, start) != std::string_view::npos;
}

#if QS_X86_VECTORS

// The first block of 16 start positions, from `start` on, where both probe bytes agree
// somewhere; bit i of *candidates is set for start position block + i. Without one, the first
// start position left to the caller and no candidates. Nothing is called inside the loop, so
// the compares stay in registers.
__attribute__((target("sse2"))) std::size_t ScanBlocks(const char* data, std::size_t start, std::size_t end,
                                                        const std::string& literal, Probe probe, unsigned* candidates) {
    const __m128i first = _mm_set1_epi8(literal[probe.first]);
    const __m128i second = _mm_set1_epi8(literal[probe.second]);
    for (std::size_t s = start; s + 16 <= end; s += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + s + probe.first));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + s + probe.second));
        const auto mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
        if (mask != 0) {
            *candidates = mask;
            return s;
        }
        start = s + 16;
    }
    *candidates = 0;
    return start;
}

#endif

}  // namespace

bool ContainsLiteral(std::string_view text, const std::string& literal) {
    if (literal.empty()) return true;
    if (literal.size() > text.size()) return false;
#if QS_X86_VECTORS
    static const bool sse2 = HasSse2();
    // A single byte too: the DLL's runtime (under Wine) has a memchr that reads one byte at a
    // time, several times slower than this scan (both offsets of the probe are then 0).
    if (sse2) {
        const Probe probe = ChooseProbe(literal);
        // Start positions s with s + literal.size() <= text.size().
        const std::size_t end = text.size() - literal.size() + 1;
        std::size_t start = 0;
        for (;;) {
            unsigned candidates = 0;
            const std::size_t block = ScanBlocks(text.data(), start, end, literal, probe, &candidates);
            if (candidates == 0) return ContainsFrom(text, literal, block);
            for (; candidates != 0; candidates &= candidates - 1) {
                if (MatchesAt(text.data() + block + __builtin_ctz(candidates), literal)) return true;
            }
            start = block + 16;
        }
    }
#endif
    if (literal.size() == 1) return std::memchr(text.data(), literal[0], text.size()) != nullptr;
    return ContainsFrom(text, literal, 0);
}

}  // namespace qs::pattern
