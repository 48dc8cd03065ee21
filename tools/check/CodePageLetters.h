// The letters of the system's code page as members of a bracket expression, for the advice
// that replaces a class of other pattern languages (\p{L}, [[:alpha:]]) or an ASCII-only one
// (\w, [a-z]) in a pattern that must match words of that code page's script.
#pragma once
#include <optional>
#include <string>

namespace qs::check {

struct LetterMembers {
    std::string all;    // "A-Za-zА-яЁё": bytes of the code page (1252 spells them \xHH)
    std::string upper;  // "A-ZА-ЯЁ"
    std::string lower;  // "a-zа-яё"
    std::string named;  // "the letters of Windows-1251, Latin and Cyrillic with Ё and ё"
};

// The letters of this system's code page; ASCII's alone on a double-byte code page, whose
// letters take two bytes each and make no ranges.
LetterMembers CodePageLetters();

// Whether the code page has letters beyond ASCII that CodePageLetters spells.
bool CodePageHasOwnLetters();

// The script of the letters the code page adds to ASCII's when it is not Latin ("Cyrillic" on
// 1251, "Greek" on 1253); empty otherwise.
std::string CodePageScript();

// The members for the letters of one script ("Cyrillic", "Greek", "Latin"), as \p{Cyrillic}
// names them; none when the code page has no letters of it (written: how to say so).
std::optional<std::string> ScriptLetters(const std::string& script);

// Whether \p{name} names a script ("Cyrillic", "Han"), any letter case.
bool IsScriptName(const std::string& name);

}  // namespace qs::check
