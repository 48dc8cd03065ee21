// A console is given the characters themselves (UTF-16), which it shows whatever its code page;
// output sent elsewhere goes out in the console's output code page, as a program that reads
// it from there expects, or in the ANSI code page when the program has no console.
#include "tools/cli/TerminalText.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "platform/CodePage.h"
#include "text/Utf16.h"

namespace qs::cli {

namespace {

std::string EncodeInCodePage(char32_t code, UINT codePage) {
    wchar_t units[2];
    int count = 1;
    if (code < 0x10000) {
        units[0] = static_cast<wchar_t>(code);
    } else {
        units[0] = static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        count = 2;
    }
    char bytes[8];
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, units, count, bytes, sizeof bytes, nullptr,
                                         &usedDefault);
    if (size <= 0 || usedDefault) return std::string();
    return std::string(bytes, static_cast<std::size_t>(size));
}

// The console behind the stream, or null when the stream goes to a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
    return handle;
}

// Writes to the console, in pieces that WriteConsoleW takes, none ending between the two
// units of a surrogate pair.
void WriteConsole(HANDLE console, const std::u16string& text) {
    constexpr std::size_t Piece = 8192;
    for (std::size_t at = 0, count = 0; at < text.size(); at += count) {
        count = std::min(Piece, text.size() - at);
        if (count > 1 && at + count < text.size() && text[at + count - 1] >= 0xD800 && text[at + count - 1] <= 0xDBFF)
            --count;
        DWORD written = 0;
        WriteConsoleW(console, reinterpret_cast<const wchar_t*>(text.data() + at), static_cast<DWORD>(count), &written,
                      nullptr);
    }
}

}  // namespace

void WriteUtf8(std::FILE* stream, const std::string& utf8) {
    if (const HANDLE console = ConsoleOf(stream)) {
        // What the stream has buffered comes first.
        std::fflush(stream);
        WriteConsole(console, Utf8ToUtf16(utf8).value_or(AnsiToUtf16(utf8)));
        return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

void PrintLine(const std::string& utf8) {
    if (ConsoleOf(stdout)) return WriteUtf8(stdout, utf8 + "\n");
    UINT codePage = GetConsoleOutputCP();
    if (codePage == 0) codePage = GetACP();
    const std::string line =
        codePage == CP_UTF8 ? utf8 : ConvertEach(utf8, [codePage](char32_t code) { return EncodeInCodePage(code, codePage); });
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace qs::cli
