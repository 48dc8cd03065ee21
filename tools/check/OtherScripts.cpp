// The letters are told apart by their code points, through the system's own conversion of its
// code page: the same name reads as Cyrillic on 1251 and as accented Latin on 1252.
#include "tools/check/OtherScripts.h"

#include <algorithm>
#include <cstring>

#include "platform/CaseMapping.h"
#include "platform/CodePage.h"
#include "text/AsciiCase.h"
#include "text/Hex.h"
#include "text/Utf8.h"

namespace qs::check {

namespace {

// Letters of other scripts that a reader takes for ASCII ones, as a keyboard of that script
// types them where a Latin letter was meant.
const struct {
    // The code point, and the ASCII letter it is taken for.
    char32_t code;
    char latin;
} kLookAlikes[] = {
    // Cyrillic capitals and small letters.
    {0x0405, 'S'}, {0x0406, 'I'}, {0x0408, 'J'}, {0x0410, 'A'}, {0x0412, 'B'}, {0x0415, 'E'}, {0x041A, 'K'},
    {0x041C, 'M'}, {0x041D, 'H'}, {0x041E, 'O'}, {0x0420, 'P'}, {0x0421, 'C'}, {0x0422, 'T'}, {0x0423, 'Y'},
    {0x0425, 'X'}, {0x0430, 'a'}, {0x0435, 'e'}, {0x043E, 'o'}, {0x0440, 'p'}, {0x0441, 'c'}, {0x0443, 'y'},
    {0x0445, 'x'}, {0x0455, 's'}, {0x0456, 'i'}, {0x0458, 'j'}, {0x04BB, 'h'},
    // Greek.
    {0x0391, 'A'}, {0x0392, 'B'}, {0x0395, 'E'}, {0x0396, 'Z'}, {0x0397, 'H'}, {0x0399, 'I'}, {0x039A, 'K'},
    {0x039C, 'M'}, {0x039D, 'N'}, {0x039F, 'O'}, {0x03A1, 'P'}, {0x03A4, 'T'}, {0x03A5, 'Y'}, {0x03A7, 'X'},
    {0x03BA, 'k'}, {0x03BD, 'v'}, {0x03BF, 'o'}, {0x03C1, 'p'},
};

struct ScriptRange {
    char32_t first, last;
    const char* name;
};
// Searched in order, first match wins. The ranges do not overlap, and Latin appears twice. A code
// point outside every range, such as 0x00A0 to 0x00BF, is named "non-ASCII" by ScriptOf.
const ScriptRange kScripts[] = {
    {0x00C0, 0x024F, "Latin"},      {0x0370, 0x03FF, "Greek"},      {0x0400, 0x052F, "Cyrillic"},
    {0x0530, 0x058F, "Armenian"},   {0x0590, 0x05FF, "Hebrew"},     {0x0600, 0x06FF, "Arabic"},
    {0x0E00, 0x0E7F, "Thai"},       {0x10A0, 0x10FF, "Georgian"},   {0x1E00, 0x1EFF, "Latin"},
    {0x3040, 0x309F, "Hiragana"},   {0x30A0, 0x30FF, "Katakana"},   {0x3400, 0x9FFF, "CJK"},
    {0xAC00, 0xD7AF, "Hangul"},     {0xFF01, 0xFF5E, "full-width"}, {0xFF61, 0xFF9F, "half-width Katakana"},
};

const char* ScriptOf(char32_t code) {
    for (const ScriptRange& range : kScripts)
        if (code >= range.first && code <= range.last) return range.name;
    return "non-ASCII";
}

// Returns 0 when the letter looks like no ASCII letter, which makes AsciiTwin give up.
char LatinLookAlike(char32_t code) {
    // Full-width forms of ASCII, which an input method for East Asian scripts types.
    if (code >= 0xFF01 && code <= 0xFF5E) return static_cast<char>(code - 0xFF01 + 0x21);
    for (const auto& look : kLookAlikes)
        if (look.code == code) return look.latin;
    return 0;
}

// The languages whose code a user of this code page is likeliest to need, with how the
// script of the code page spells each code.
struct LanguageOfCodePage {
    unsigned codePage;
    const char* code;
    const char* name;
    const char* spelt;  // the code's letters in the code page's script, UTF-8; empty: none
};
// Searched in table order, only among rows of the system's ANSI code page. Rows with an empty
// spelling are skipped by LanguageCodeFor but still listed by LanguageCodeExamples.
const LanguageOfCodePage kLanguages[] = {
    {1251, "ru", "Russian", "\xD1\x80\xD1\x83"},     {1251, "uk", "Ukrainian", "\xD1\x83\xD0\xBA"},
    {1251, "bg", "Bulgarian", "\xD0\xB1\xD0\xB3"},   {1253, "el", "Greek", "\xCE\xB5\xCE\xBB"},
    {932, "ja", "Japanese", ""},                      {936, "zh", "Chinese", ""},
    {949, "ko", "Korean", ""},                        {950, "zh", "Chinese", ""},
    {1250, "pl", "Polish", ""},                       {1250, "cs", "Czech", ""},
    {1254, "tr", "Turkish", ""},                      {1255, "he", "Hebrew", ""},
    {1256, "ar", "Arabic", ""},                       {874, "th", "Thai", ""},
    {1252, "fr", "French", ""},                       {1252, "de", "German", ""},
};

// Compared after lowering the code to ASCII lower case, so "RU" also matches.
const char* const kNonLatinLanguages[] = {"ru", "uk", "be", "bg", "sr", "mk", "kk", "el", "ja", "zh", "ko",
                                          "ar", "he", "fa", "th", "hy", "ka", "hi"};

}  // namespace

std::string CodePointName(char32_t code) {
    std::string digits;
    // One hex digit per shift. A code point up to 0xFFFF gets shifts 12, 8, 4 and 0, giving four
    // digits as in U+0410; a larger one gets six.
    for (int shift = code > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) digits += UpperHexDigit(code >> shift);
    return "U+" + digits;
}

std::vector<ForeignLetter> ForeignLetters(const std::string& name) {
    std::vector<ForeignLetter> letters;
    // The name is ANSI and is decoded to code points. ASCII letters are skipped, and each other
    // letter is turned back into the code page for display, as "?" when the code page cannot hold
    // it.
    for (const char32_t code : Utf8CodePoints(AnsiToUtf8(name))) {
        if (code < 0x80) continue;
        std::string utf8;
        AppendUtf8(utf8, code);
        letters.push_back(ForeignLetter{Utf8ToAnsi(utf8).value_or("?"), code, ScriptOf(code), LatinLookAlike(code)});
    }
    return letters;
}

std::optional<std::string> AsciiTwin(const std::string& name) {
    const std::vector<char32_t> codes = Utf8CodePoints(AnsiToUtf8(name));
    // A name that is all ASCII, the empty name included, has no twin.
    if (std::all_of(codes.begin(), codes.end(), [](char32_t code) { return code < 0x80; })) return std::nullopt;
    std::string twin;
    for (const char32_t code : codes) {
        const char latin = code < 0x80 ? static_cast<char>(code) : LatinLookAlike(code);
        // A single letter with no look-alike means the name has no twin.
        if (latin == 0) return std::nullopt;
        twin += latin;
    }
    return twin;
}

std::string DescribeForeignLetters(const std::string& name) {
    const std::vector<ForeignLetter> letters = ForeignLetters(name);
    if (letters.empty()) return std::string();
    std::string written, codes;
    bool oneScript = true;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Letters are joined with ", " and a final " and ".
        const char* const joint = i == 0 ? "" : i + 1 == letters.size() ? " and " : ", ";
        written += joint + letters[i].written;
        codes += joint;
        if (std::strcmp(letters[i].script, letters[0].script) != 0) oneScript = false;
        // While every letter shares the first one's script, the script is named once, before the
        // first code.
        if (!oneScript || i == 0) codes += std::string(letters[i].script) + " ";
        codes += CodePointName(letters[i].code);
    }
    // After a mixed script is found, the codes are rebuilt so each carries its own script name.
    if (!oneScript) {
        // Each code with its own script.
        codes.clear();
        for (std::size_t i = 0; i < letters.size(); ++i)
            codes += std::string(i == 0 ? "" : i + 1 == letters.size() ? " and " : ", ") + letters[i].script + " " +
                     CodePointName(letters[i].code);
    }
    return "the " + written + " in " + name + (letters.size() == 1 ? " is " : " are ") + codes;
}

std::string RetypeInLatinLayout(const std::string& name) {
    // Counts the letters again to choose between "it" and "them".
    return DescribeForeignLetters(name) + "; type " + (ForeignLetters(name).size() == 1 ? "it" : "them") +
           " in a Latin layout";
}

// Latin, full-width and code points outside the listed ranges do not count; any other listed
// script does.
bool HoldsNonLatinLetters(const std::string& text) {
    for (const char32_t code : Utf8CodePoints(AnsiToUtf8(text))) {
        if (code < 0x80) continue;
        const char* const script = ScriptOf(code);
        if (std::strcmp(script, "Latin") != 0 && std::strcmp(script, "non-ASCII") != 0 &&
            std::strcmp(script, "full-width") != 0)
            return true;
    }
    return false;
}

bool IsNonLatinLanguage(const std::string& code) {
    const std::string lower = LowerAscii(code);
    return std::any_of(std::begin(kNonLatinLanguages), std::end(kNonLatinLanguages),
                       [&](const char* known) { return lower == known; });
}

// Lists the table's languages for the current code page in table order. "en for English" always
// ends the text, and is the whole text when no row matches.
std::string LanguageCodeExamples() {
    std::string text;
    for (const LanguageOfCodePage& language : kLanguages) {
        if (language.codePage != AnsiCodePage()) continue;
        text += std::string(text.empty() ? "" : ", ") + language.code + " for " + language.name;
    }
    return text + (text.empty() ? "" : ", ") + "en for English";
}

std::optional<std::string> LanguageCodeFor(const std::string& prefix) {
    // The host's code is read in lower case, by the system's rules.
    std::string lower = prefix;
    LowerInPlace(lower);
    // The first row of this code page whose spelling, converted to the code page, equals the
    // lowered prefix wins. A spelling the code page cannot hold gives no value and so never
    // matches.
    for (const LanguageOfCodePage& language : kLanguages) {
        if (language.codePage != AnsiCodePage() || *language.spelt == 0) continue;
        if (Utf8ToAnsi(language.spelt) == lower) return std::string(language.code);
    }
    return std::nullopt;
}

}  // namespace qs::check
