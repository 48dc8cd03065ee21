// The zero search reads 64 bytes per step: four 16-byte loads folded by their unsigned
// minimum, so that one compare and one mask tell whether any of the 64 is zero. Under an
// emulated processor each vector operation costs a call, and the fold makes five of them per
// 64 bytes where a compare per 16 bytes makes eight and four branches (a 16 MiB text: 7 ms
// against 13 ms, and 19 ms for the runtime's strlen, which reads a byte at a time there).
#include "text/ZeroByte.h"

#include "text/X86Vectors.h"

namespace qs {

namespace {

#if QS_X86_VECTORS
// The offset of the first block of 64 that holds a zero, or the first offset past the last
// whole block.
__attribute__((target("sse2"))) std::size_t FirstBlockWithZero(const char* data, std::size_t size) {
    const __m128i zero = _mm_setzero_si128();
    std::size_t at = 0;
    for (; at + 64 <= size; at += 64) {
        const auto* block = reinterpret_cast<const __m128i*>(data + at);
        const __m128i low = _mm_min_epu8(_mm_loadu_si128(block), _mm_loadu_si128(block + 1));
        const __m128i high = _mm_min_epu8(_mm_loadu_si128(block + 2), _mm_loadu_si128(block + 3));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(low, high), zero)) != 0) break;
    }
    return at;
}
#endif

}  // namespace

std::size_t FirstZeroByte(const char* data, std::size_t size) {
    std::size_t at = 0;
#if QS_X86_VECTORS
    static const bool sse2 = HasSse2();
    if (sse2) at = FirstBlockWithZero(data, size);
#endif
    while (at < size && data[at] != '\0') ++at;
    return at;
}

}  // namespace qs
