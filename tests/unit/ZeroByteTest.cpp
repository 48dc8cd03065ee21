// The zero search that ends the selection as read: the first zero wherever it falls against
// the 64-byte steps, and nothing read past the block (a block of exactly its size, so that
// the address sanitizer sees a read beyond it).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "text/ZeroByte.h"

TEST(FirstZeroByte, FindsTheFirstZeroAtEveryOffsetAndNeverReadsPastTheBlock) {
    for (std::size_t size = 0; size <= 200; ++size) {
        // zero == size: no zero in the block; a second zero after the first never counts.
        for (std::size_t zero = 0; zero <= size; ++zero) {
            const std::unique_ptr<char[]> block(new char[size > 0 ? size : 1]);
            std::memset(block.get(), 'a', size);
            if (zero < size) block[zero] = '\0';
            if (zero + 70 < size) block[zero + 70] = '\0';
            ASSERT_EQ(qs::FirstZeroByte(block.get(), size), zero) << "size " << size;
        }
    }
}

TEST(FirstZeroByte, BytesAboveTheSignedRangeAreNotZero) {
    const std::string text = std::string(100, '\xFF') + '\x80' + std::string(27, '\x01') + '\0';
    EXPECT_EQ(qs::FirstZeroByte(text.data(), text.size()), 128u);
}
