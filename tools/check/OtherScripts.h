// Letters of scripts other than ASCII's in names and texts: a section or key name typed with a
// Cyrillic, Greek or full-width letter that looks like a Latin one never matches the name the
// plug-in asks for, and the eye cannot tell. Texts are in the system's ANSI code page.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qs::check {

// A character beyond ASCII in a name.
struct ForeignLetter {
    std::string written;  // as in the name: bytes of the code page
    char32_t code = 0;
    const char* script = "";  // "Cyrillic", "Greek", "full-width"...
    char latin = 0;  // the ASCII character it looks like; 0 for none
};

// The characters of the name beyond ASCII, in order.
std::vector<ForeignLetter> ForeignLetters(const std::string& name);

// The name with each character that looks like an ASCII one typed as that one; none when the
// name holds a character beyond ASCII that looks like none, or none at all.
std::optional<std::string> AsciiTwin(const std::string& name);

// "the Е in ru_TITLЕ is Cyrillic U+0415", "the Е and С in SЕСTION are Cyrillic U+0415 and
// U+0421"; empty when the name is ASCII.
std::string DescribeForeignLetters(const std::string& name);

// DescribeForeignLetters with the fix: "...; type it in a Latin layout".
std::string RetypeInLatinLayout(const std::string& name);

// Whether the text holds a letter of a script other than Latin (Cyrillic, Greek, Japanese...).
bool HoldsNonLatinLetters(const std::string& text);

// Whether the language code names a language written in a script other than Latin (ru, el, ja).
bool IsNonLatinLanguage(const std::string& code);

// Language codes such as the host reports, for this system's code page: "ru for Russian" on
// 1251; always ends with "en for English".
std::string LanguageCodeExamples();

// The language code a prefix typed in the script of this code page stands for ("ру" is ru),
// when it is one of the codes of LanguageCodeExamples.
std::optional<std::string> LanguageCodeFor(const std::string& prefix);

// "U+0415".
std::string CodePointName(char32_t code);

}  // namespace qs::check
