// A set of byte values, 256 bits.
#pragma once
#include <cstdint>
#include <cstring>

namespace qs::pattern {

class ByteSet {
public:
    void Set(unsigned byte) { words_[byte / 64] |= std::uint64_t{1} << (byte % 64); }
    bool Test(unsigned byte) const { return (words_[byte / 64] >> (byte % 64)) & 1; }
    void SetAll() {
        for (std::uint64_t& word : words_) word = ~std::uint64_t{0};
    }
    void SetRange(unsigned first, unsigned last) {
        for (unsigned byte = first; byte <= last; ++byte) Set(byte);
    }
    // From a bitmap of 32 bytes, byte c / 8 holding c in bit c % 8 (as PCRE2's class tables):
    // the words' own layout on a little-endian machine, as both targets are.
    static ByteSet FromBitmap(const std::uint8_t* bitmap) {
        static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a bitmap's bytes are the words' bytes in order");
        ByteSet set;
        std::memcpy(set.words_, bitmap, sizeof set.words_);
        return set;
    }
    ByteSet& operator|=(const ByteSet& other) {
        for (int i = 0; i < 4; ++i) words_[i] |= other.words_[i];
        return *this;
    }
    ByteSet operator~() const {
        ByteSet set;
        for (int i = 0; i < 4; ++i) set.words_[i] = ~words_[i];
        return set;
    }
    bool operator==(const ByteSet& other) const {
        for (int i = 0; i < 4; ++i) {
            if (words_[i] != other.words_[i]) return false;
        }
        return true;
    }
    bool SharesAnyWith(const ByteSet& other) const {
        for (int i = 0; i < 4; ++i) {
            if (words_[i] & other.words_[i]) return true;
        }
        return false;
    }
    // The smallest byte in the set; 256 for an empty set.
    unsigned Lowest() const {
        for (unsigned i = 0; i < 4; ++i) {
            if (words_[i] != 0) return i * 64 + static_cast<unsigned>(__builtin_ctzll(words_[i]));
        }
        return 256;
    }
    // Calls visit(byte) for every byte in the set, in ascending order.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (unsigned i = 0; i < 4; ++i) {
            for (std::uint64_t word = words_[i]; word != 0; word &= word - 1) {
                visit(i * 64 + static_cast<unsigned>(__builtin_ctzll(word)));
            }
        }
    }
    // Exactly one byte in the set (Count() == 1 without counting).
    bool Single() const {
        int filled = 0;
        bool one = true;
        for (std::uint64_t word : words_) {
            if (word == 0) continue;
            ++filled;
            one = one && (word & (word - 1)) == 0;
        }
        return filled == 1 && one;
    }
    unsigned Count() const {
        unsigned count = 0;
        for (std::uint64_t word : words_) count += static_cast<unsigned>(__builtin_popcountll(word));
        return count;
    }

private:
    std::uint64_t words_[4] = {};
};

}  // namespace qs::pattern
