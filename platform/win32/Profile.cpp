// The profile function and the file test through the system's wide functions, so that the
// path may name a folder in any script. Names and the default go in, and values come out, in
// the ANSI code page, as GetPrivateProfileStringA converts them: the value is read into as
// many UTF-16 units as the buffer has bytes, then turned into the code page and cut to the
// buffer, never inside a double-byte character. With a code page of one byte per character
// (Windows-1252 among them) that is byte for byte the answer of the 8-bit function.
#include "platform/Profile.h"

#include <windows.h>

#include <cstring>
#include <optional>

#include "platform/CodePage.h"
#include "platform/win32/WidePath.h"

namespace qs {

namespace {

std::optional<std::u16string> Wide(const char* ansi) {
    if (ansi == nullptr) return std::nullopt;
    return AnsiToUtf16(ansi);
}

const wchar_t* OrNull(const std::optional<std::u16string>& text) { return text ? SystemUnits(*text) : nullptr; }

}  // namespace

std::uint32_t ProfileString(const char* section, const char* key, const char* defaultText, char* buffer,
                            std::uint32_t size, const char* path) {
    if (buffer == nullptr || size == 0) return 0;
    const std::u16string widePath = WidePath(path ? path : "");
    const std::optional<std::u16string> wideSection = Wide(section), wideKey = Wide(key), wideDefault = Wide(defaultText);
    std::u16string units(size, u'\0');
    const DWORD count = GetPrivateProfileStringW(OrNull(wideSection), OrNull(wideKey), OrNull(wideDefault),
                                                 reinterpret_cast<wchar_t*>(&units[0]), size, SystemUnits(widePath));
    const std::size_t taken = count < size ? count : size - 1;
    std::string bytes = Utf16ToAnsi(std::u16string_view(units.data(), taken));
    // A list of section names ends in two zeros: one after its last name, and the last.
    const bool list = section == nullptr;
    const std::size_t room = list && size >= 2 ? size - 2 : size - 1;
    if (bytes.size() > room) bytes.resize(WholeCharactersWithin(bytes, room));
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = '\0';
    return static_cast<std::uint32_t>(bytes.size());
}

bool FileExists(const std::string& path) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(SystemUnits(WidePath(path)), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace qs
