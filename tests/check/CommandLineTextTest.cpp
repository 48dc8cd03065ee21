// Text between the tools and the person at the terminal: what an argument turns into for the
// plug-in, and how the configuration's text is written back out.
#include <gtest/gtest.h>

#include "text/Utf8.h"
#include "tools/cli/ArgumentText.h"
#include "tools/cli/TerminalText.h"

namespace {

using qs::cli::ArgumentToAnsi;
using qs::cli::ConvertEach;
using qs::cli::VisibleText;

// The system's code page is Windows-1252 here: the POSIX stand-in's, and Wine's in the C.UTF-8
// locale the tests run in.
TEST(CommandLineText, ArgumentsInUtf8BecomeTheCodePageAndOtherBytesStay) {
    // The same on both systems: the test host hands Windows' wide command line over in UTF-8.
    const struct {
        std::string argument;
        std::optional<std::string> selection;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC", std::string("caf\xE9 \x80")},
        {"caf\xE9", std::string("caf\xE9")},    // not UTF-8: Windows-1252 bytes as they are
        {"\xE4\xB8\xAD", std::nullopt},        // a character the code page lacks is refused
        {"\xEF\xBF\xBD", std::nullopt},        // so is the replacement for a broken UTF-16 unit
        {"plain", std::string("plain")},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(ArgumentToAnsi(c.argument, &error), c.selection) << c.argument;
        if (!c.selection) {
            EXPECT_NE(error.find("U+"), std::string::npos) << error;
        }
    }
}

TEST(CommandLineText, ControlCharactersAreEscapedAndLettersConverted) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"caf\xE9 au lait", "caf\xC3\xA9 au lait"},
        {"a\tb\r\nc", "a\\tb\\r\\nc"},
        {std::string("\x01\x1B[2J\x7F", 6), "\\x01\\x1B[2J\\x7F"},  // no terminal escape gets through
        {"\x81\x8D\x8F\x90\x9D", "\\x81\\x8D\\x8F\\x90\\x9D"},       // the bytes the code page leaves undefined
        {"\x80\x9F\xA0\xFF", "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xBF"},
        {"C:\\Windows \"x\"", "C:\\Windows \"x\""},
    };
    for (const auto& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.text;
}

TEST(CommandLineText, EachCharacterInTheTerminalsEncodingOrAsItsByte) {
    const auto utf8 = [](char32_t code) {
        std::string out;
        qs::AppendUtf8(out, code);
        return out;
    };
    EXPECT_EQ(ConvertEach("caf\xC3\xA9 \xE2\x82\xAC", utf8), "caf\xC3\xA9 \xE2\x82\xAC");
    // A terminal that knows only Latin-1: the euro sign has no place in it.
    const auto latin1 = [](char32_t code) { return code <= 0xFF ? std::string(1, static_cast<char>(code)) : std::string(); };
    EXPECT_EQ(ConvertEach("caf\xC3\xA9 \xE2\x82\xAC \xC5\x93", latin1), "caf\xE9 \\x80 \\x9C");
    const auto ascii = [](char32_t) { return std::string(); };
    EXPECT_EQ(ConvertEach("Wikip\xC3\xA9" "dia", ascii), "Wikip\\xE9dia");
    // A folder's name may hold characters the code page lacks too.
    EXPECT_EQ(ConvertEach("\xC5\x81\xC3\xB3" "d\xC5\xBA", ascii), "?\\xF3d?");
}

}  // namespace
