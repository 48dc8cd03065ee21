// UTF-16 to and from UTF-8, for paths: the system names files in UTF-16, the code carries
// them as UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qs {

// None when the text holds a surrogate without its partner, which UTF-8 cannot carry.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

// None when the bytes are not valid UTF-8.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);

}  // namespace qs
