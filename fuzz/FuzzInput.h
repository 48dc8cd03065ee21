// What the fuzz targets share: cutting one input into the separate texts a target needs, and
// the check of a property that must hold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace qs_fuzz {

// A property the target must keep; when it fails, the fuzzer keeps the input that broke it.
inline void Check(bool condition) {
    if (!condition) std::abort();
}

// The bytes before the first zero, and those after it (empty when there is no zero): configured
// texts and selections never hold a zero byte, so it serves as the separator.
inline std::pair<std::string, std::string> SplitAtZero(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = bytes.find('\0');
    if (zero == std::string::npos) return {bytes, std::string()};
    return {bytes.substr(0, zero), bytes.substr(zero + 1)};
}

}  // namespace qs_fuzz
