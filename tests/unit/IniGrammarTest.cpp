// The INI line grammar, run over bytes and over UTF-16 units alike: the same text must give
// the same lines, names, values and line numbers either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/IniGrammar.h"

namespace {

// One line as the test writes it: "H name", "K name=value", "K name" (no "="), "B name"
// (a header that lost its "]"), each after its line number.
template <typename Unit>
std::vector<std::string> Lines(const std::basic_string<Unit>& text) {
    std::vector<std::string> lines;
    const auto narrow = [](std::basic_string_view<Unit> view) {
        std::string out;
        for (Unit unit : view) out.push_back(static_cast<char>(unit));
        return out;
    };
    qs::ForEachIniLine(std::basic_string_view<Unit>(text), [&](const qs::IniLine<Unit>& line) {
        std::string shown = std::to_string(line.number) + " ";
        if (line.kind == qs::IniLineKind::Header) {
            shown += "H " + narrow(line.name);
        } else {
            shown += std::string(line.brokenHeader ? "B " : "K ") + narrow(line.name);
            if (line.value) shown += "=" + narrow(*line.value);
        }
        lines.push_back(shown);
    });
    return lines;
}

std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(IniGrammar, LinesOverBytesAndUnitsAlike) {
    const Case cases[] = {
        {"line ends", "[A]\r\nk=1\rl=2\nm=3\r\n\r\n\n[B]", {"1 H A", "2 K k=1", "3 K l=2", "4 K m=3", "7 H B"}},
        {"white space trimmed", " \t[ A ] \x1A\n  key  =  v a l  \n", {"1 H A", "2 K key=v a l"}},
        {"no-break space kept", "k\xA0=\xA0v", {"1 K k\xA0=\xA0v"}},
        {"last bracket closes", "[a]b]c\n[]", {"1 H a]b", "2 H "}},
        {"header without bracket", "[SEARCH_WEB\nfr_TITLE=Web\n[", {"1 B [SEARCH_WEB", "2 K fr_TITLE=Web", "3 B ["}},
        {"first equals sign", "a=b=c\n=v\nk=\nno equals", {"1 K a=b=c", "2 K =v", "3 K k=", "4 K no equals"}},
        {"comment after value", "URL=https://x/?q=%1 ; mine", {"1 K URL=https://x/?q=%1 ; mine"}},
        {"zero ends names", std::string("[S\0x]\nk\0y=v\0w", 13), {"1 H S", "2 K k=v"}},
        {"empty", "", {}},
        {"blank lines only", "\r\n \n\t\r", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.text), c.lines) << c.name;
        EXPECT_EQ(Lines(Widen(c.text)), c.lines) << c.name << " (UTF-16)";
    }
}

TEST(IniGrammar, OnlyTheUtf16LittleEndianMarkIsHonoured) {
    EXPECT_TRUE(qs::HasIniUtf16Mark("\xFF\xFE[A]"));
    EXPECT_FALSE(qs::HasIniUtf16Mark(std::string("\xFE\xFF\0[", 4)));
    EXPECT_FALSE(qs::HasIniUtf16Mark("\xEF\xBB\xBF[A]"));
    EXPECT_EQ(qs::IgnoredMarkOf("\xEF\xBB\xBF[A]"), qs::IgnoredMark::Utf8);
    EXPECT_EQ(qs::IgnoredMarkOf(std::string("\xFE\xFF\0[", 4)), qs::IgnoredMark::Utf16BigEndian);
    EXPECT_EQ(qs::IgnoredMarkOf("\xFF\xFE[\0"), qs::IgnoredMark::None);
    // The UTF-8 mark's bytes are text of line 1: the header there is no header.
    EXPECT_EQ(Lines(std::string("\xEF\xBB\xBF[A]\nk=v")), (std::vector<std::string>{"1 K \xEF\xBB\xBF[A]", "2 K k=v"}));
}

}  // namespace
