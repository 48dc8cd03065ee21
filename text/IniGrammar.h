// The line grammar of INI files as Windows' profile functions read them, over bytes or UTF-16
// units alike: the POSIX profile reader builds sections from it, the configuration checker
// finds the lines it points at with it.
// - Only the byte order mark of UTF-16 LE makes a file Unicode. Any other mark (UTF-8's EF BB
//   BF, UTF-16 BE's FE FF) is read as text of the ANSI code page, so its bytes stay on line 1.
// - A line ends at any run of CR and LF; for line numbers a CR LF pair ends one line, a lone CR
//   or LF one line each. White space around a line is dropped; a line left empty is skipped.
// - "[" starts a header when the line holds a "]" after it: the name is what lies between the
//   "[" and the last "]", trimmed. A line that starts with "[" without one is a key line.
// - Any other line is a key: the name before the first "=" and the value after it, each
//   trimmed; a line without "=" is a key without value. Comment lines are no exception, and
//   nothing after a value is a comment.
// - Names and values end at their first zero unit, as the system's string functions read them.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace qs {

// The white space trimmed around lines, names and values. Ctrl+Z marked the end of text files
// under DOS and still turns up at their end; the no-break space is no white space here.
template <typename Unit>
constexpr bool IsIniSpace(Unit unit) {
    const auto code = static_cast<std::make_unsigned_t<Unit>>(unit);
    return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x1A;
}

// Whether the file's bytes begin with the one byte order mark the profile functions honour.
inline bool HasIniUtf16Mark(std::string_view bytes) {
    return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
}

// Marks that look like a choice of encoding but that the profile functions read as text.
enum class IgnoredMark { None, Utf8, Utf16BigEndian };

inline IgnoredMark IgnoredMarkOf(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return IgnoredMark::Utf8;
    if (bytes.substr(0, 2) == "\xFE\xFF") return IgnoredMark::Utf16BigEndian;
    return IgnoredMark::None;
}

enum class IniLineKind { Header, Key };

template <typename Unit>
struct IniLine {
    using Text = std::basic_string_view<Unit>;
    IniLineKind kind = IniLineKind::Key;
    int number = 0;  // from 1
    Text text;       // the whole line, trimmed
    Text name;       // header: the section's name; key: the key's name
    std::optional<Text> value;  // key: what follows the first "="; none when the line has none
    // A key line that begins with "[" but holds no "]" after it: a header that lost its "]".
    bool brokenHeader = false;
};

namespace ini_detail {

template <typename Unit>
std::basic_string_view<Unit> Trimmed(std::basic_string_view<Unit> text) {
    while (!text.empty() && IsIniSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsIniSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <typename Unit>
std::basic_string_view<Unit> UpToZero(std::basic_string_view<Unit> text) {
    const std::size_t zero = text.find(Unit(0));
    return zero == std::basic_string_view<Unit>::npos ? text : text.substr(0, zero);
}

template <typename Unit>
constexpr bool IsLineEnd(Unit unit) {
    return unit == Unit('\n') || unit == Unit('\r');
}

}  // namespace ini_detail

// A name as the profile functions compare it: trimmed, up to its first zero.
template <typename Unit>
std::basic_string_view<Unit> IniName(std::basic_string_view<Unit> name) {
    return ini_detail::UpToZero(ini_detail::Trimmed(name));
}

// Calls visit(const IniLine<Unit>&) for each line that is not empty, in file order. text: the
// file's content after its byte order mark, if it has the one the profile functions honour.
template <typename Unit, typename Visit>
void ForEachIniLine(std::basic_string_view<Unit> text, Visit&& visit) {
    using View = std::basic_string_view<Unit>;
    int number = 1;
    std::size_t next = 0;
    while (next < text.size()) {
        const std::size_t start = next;
        const int lineNumber = number;
        while (next < text.size() && !ini_detail::IsLineEnd(text[next])) ++next;
        const std::size_t end = next;
        for (; next < text.size() && ini_detail::IsLineEnd(text[next]); ++next) {
            const bool crBeforeLf = text[next] == Unit('\r') && next + 1 < text.size() && text[next + 1] == Unit('\n');
            if (!crBeforeLf) ++number;
        }
        const View line = ini_detail::Trimmed(text.substr(start, end - start));
        if (line.empty()) continue;

        IniLine<Unit> parsed;
        parsed.number = lineNumber;
        parsed.text = line;
        if (line.front() == Unit('[')) {
            const std::size_t close = line.rfind(Unit(']'));
            if (close != View::npos && close > 0) {
                parsed.kind = IniLineKind::Header;
                parsed.name = IniName(line.substr(1, close - 1));
                visit(static_cast<const IniLine<Unit>&>(parsed));
                continue;
            }
            parsed.brokenHeader = true;
        }
        parsed.kind = IniLineKind::Key;
        const std::size_t equals = line.find(Unit('='));
        if (equals == View::npos) {
            parsed.name = ini_detail::UpToZero(line);
        } else {
            parsed.name = IniName(line.substr(0, equals));
            parsed.value = IniName(line.substr(equals + 1));
        }
        visit(static_cast<const IniLine<Unit>&>(parsed));
    }
}

}  // namespace qs
