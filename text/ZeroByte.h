// The first zero byte of a block: where a zero-terminated text that a caller wrote ends.
#pragma once
#include <cstddef>

namespace qs {

// The offset of the first zero byte among data[0..size), or size where there is none. Reads
// no byte at or beyond data + size.
std::size_t FirstZeroByte(const char* data, std::size_t size);

}  // namespace qs
