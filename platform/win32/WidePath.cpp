// UTF-8 paths to and from the system's UTF-16.
#include "platform/win32/WidePath.h"

#include <optional>

#include "platform/CodePage.h"
#include "text/Utf16.h"

namespace qs {

// Converts UTF-8 paths to UTF-16 for the system's wide functions and back again. The assertion
// lets a char16_t buffer be passed where wchar_t is expected.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

std::u16string WidePath(const std::string& utf8) {
    // Utf8ToUtf16 is tried first, and the ANSI conversion runs only when it fails.
    if (std::optional<std::u16string> units = Utf8ToUtf16(utf8)) return std::move(*units);
    return AnsiToUtf16(utf8);
}

std::string PathFromWide(const wchar_t* units, std::size_t count) {
    return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(units), count)).value_or(std::string());
}

}  // namespace qs
