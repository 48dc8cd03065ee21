// Conversion by the system's own tables, refusing bytes the code page does not define.
#include <windows.h>

#include "text/Utf16.h"
#include "tools/import/EncodingNames.h"

namespace qs::importer {

std::optional<std::string> CodePageToUtf8(const std::string& bytes, unsigned codePage) {
    if (bytes.empty()) return std::string();
    if (bytes.size() > 0x7FFFFFFF) return std::nullopt;
    const int size = static_cast<int>(bytes.size());
    const int units = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (units <= 0) return std::nullopt;
    std::u16string wide(static_cast<std::size_t>(units), u'\0');
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, reinterpret_cast<wchar_t*>(&wide[0]),
                            units) != units)
        return std::nullopt;
    return Utf16ToUtf8(wide);
}

}  // namespace qs::importer
