// A console is given the characters themselves (UTF-16), which it shows whatever its code page;
// output sent elsewhere goes out in the console's output code page, as a program that reads
// it from there expects, or in the ANSI code page when the program has no console.
#include "tools/cli/TerminalText.h"

#include <windows.h>

#include <cstdio>

#include "text/Utf8.h"
#include "text/Windows1252.h"

namespace qs::cli {

namespace {

std::string EncodeInCodePage(char32_t code, UINT codePage) {
    if (codePage == CP_UTF8) {
        std::string out;
        AppendUtf8(out, code);
        return out;
    }
    const wchar_t unit = static_cast<wchar_t>(code);  // every Windows-1252 character is one unit
    char bytes[8];
    BOOL usedDefault = FALSE;
    const int count = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, sizeof bytes, nullptr,
                                          &usedDefault);
    if (count <= 0 || usedDefault) return std::string();
    return std::string(bytes, static_cast<std::size_t>(count));
}

}  // namespace

void PrintLine(const std::string& cp1252) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (output != nullptr && output != INVALID_HANDLE_VALUE && GetConsoleMode(output, &mode)) {
        std::wstring wide;
        wide.reserve(cp1252.size() + 1);
        for (const char c : cp1252) wide += static_cast<wchar_t>(Cp1252Table[static_cast<unsigned char>(c)]);
        wide += L'\n';
        // What printf has buffered comes first.
        std::fflush(stdout);
        DWORD written = 0;
        WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    UINT codePage = GetConsoleOutputCP();
    if (codePage == 0) codePage = GetACP();
    const std::string line =
        codePage == 1252 ? cp1252 : ConvertEach(cp1252, [codePage](char32_t code) { return EncodeInCodePage(code, codePage); });
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace qs::cli
