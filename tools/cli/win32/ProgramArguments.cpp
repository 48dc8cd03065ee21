// Windows keeps the command line in UTF-16; argv is its conversion to the ANSI code page, in
// which a character the code page lacks has become "?". The wide command line keeps it.
#include "tools/cli/ArgumentText.h"

#include <windows.h>
#include <shellapi.h>

#include <memory>

namespace qs::cli {

namespace {

std::string Utf8FromWide(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return std::string();
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(size) - 1);
    return out;
}

struct LocalFreeDeleter {
    void operator()(wchar_t** block) const { LocalFree(block); }
};

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    std::vector<std::string> narrow(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    int count = 0;
    const std::unique_ptr<wchar_t*, LocalFreeDeleter> wide(CommandLineToArgvW(GetCommandLineW(), &count));
    // The runtime splits the command line by the same rules; should the two ever disagree on
    // the count, argv is the safer reading.
    if (!wide || count != argc) return narrow;
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide.get()[i]));
    return arguments;
}

}  // namespace qs::cli
