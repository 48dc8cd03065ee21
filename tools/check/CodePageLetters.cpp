// Ranges of bytes: each table holds the code page's letters in runs of consecutive bytes, written
// in UTF-8 here and converted once to the code page's own bytes.
#include "tools/check/CodePageLetters.h"

#include <cstring>

#include "platform/CodePage.h"
#include "text/AsciiCase.h"

namespace qs::check {

namespace {

// One code page's letters as members of a bracket expression, written in UTF-8. CodePageLetters
// and ScriptLetters turn them into the code page's own bytes through Bytes, so every character
// listed must exist in that code page, or the conversion fails.
struct CodePageTable {
    unsigned codePage;
    const char* all;    // UTF-8
    const char* upper;
    const char* lower;
    const char* script;   // the script of its letters beyond ASCII
    const char* scriptMembers;  // UTF-8: those letters alone
    // Converted by Bytes as well, and appended after "the letters of <code page>, " to name the
    // members in advice.
    const char* named;    // after "the letters of <code page>, "
};

// Windows-1252 has no row: CodePageLetters spells its letters itself as \xHH escapes. Any code
// page absent from both falls back to the ASCII letters.
const CodePageTable kTables[] = {
    {1251, "A-Za-z\u0410-\u044F\u0401\u0451", "A-Z\u0410-\u042F\u0401", "a-z\u0430-\u044F\u0451", "Cyrillic",
     "\u0410-\u044F\u0401\u0451", "Latin and Cyrillic with \u0401 and \u0451"},
    {1253, "A-Za-z\u0386\u0388-\u038A\u038C\u038E-\u03A1\u03A3-\u03CE",
     "A-Z\u0386\u0388-\u038A\u038C\u038E\u038F\u0391-\u03A1\u03A3-\u03AB", "a-z\u0390\u03AC-\u03CE", "Greek",
     "\u0386\u0388-\u038A\u038C\u038E-\u03A1\u03A3-\u03CE", "Latin and Greek with their accents"},
    {1250,
     "A-Za-z\u0160\u015A-\u0179\u0161\u015B-\u017A\u0141\u0104\u015E\u017B\u0142\u0105\u015F\u013D\u013E\u017C"
     "\u0154-\u00D6\u0158-\u00F6\u0159-\u0163",
     "A-Z\u0160\u015A-\u0179\u0141\u0104\u015E\u017B\u013D\u0154-\u00D6\u0158-\u0162",
     "a-z\u0161\u015B-\u017A\u0142\u0105\u015F\u013E\u017C\u00DF-\u00F6\u0159-\u0163", "Latin",
     "\u0160\u015A-\u0179\u0161\u015B-\u017A\u0141\u0104\u015E\u017B\u0142\u0105\u015F\u013D\u013E\u017C"
     "\u0154-\u00D6\u0158-\u00F6\u0159-\u0163",
     "Latin with the accented letters of Central Europe"},
};

// Asks for the system's code page on every call. Gives null for any code page without a row, 1252
// included.
const CodePageTable* TableOfCodePage() {
    for (const CodePageTable& table : kTables)
        if (table.codePage == AnsiCodePage()) return &table;
    return nullptr;
}

// A failed conversion gives an empty string, which the callers take to mean the table cannot be
// used.
std::string Bytes(const char* utf8) { return Utf8ToAnsi(utf8).value_or(std::string()); }

}  // namespace

// Three choices, tried in order. First, 1252 gets its escaped ranges. Second, a table whose three
// member strings all convert is used. Otherwise only the ASCII letters stand. On 1251, for
// example, all holds A-Za-z followed by the Cyrillic range and Ё, ё as single bytes.
LetterMembers CodePageLetters() {
    const std::string codePage = AnsiCodePageName();
    if (AnsiCodePage() == 1252) {
        return {"A-Za-z\\xC0-\\xD6\\xD8-\\xF6\\xF8-\\xFF", "A-Z\\xC0-\\xD6\\xD8-\\xDE", "a-z\\xDF-\\xF6\\xF8-\\xFF",
                "the letters of " + codePage};
    }
    if (const CodePageTable* table = TableOfCodePage()) {
        const LetterMembers members{Bytes(table->all), Bytes(table->upper), Bytes(table->lower),
                                    "the letters of " + codePage + ", " + Bytes(table->named)};
        // If any one of the three member strings comes out empty, the whole table is dropped for
        // ASCII. An empty named text is not tested, so it still passes.
        if (!members.all.empty() && !members.upper.empty() && !members.lower.empty()) return members;
    }
    return {"A-Za-z", "A-Z", "a-z", "the ASCII letters"};
}

// True exactly when CodePageLetters would use the 1252 escapes or a table. It does not check that
// the table's conversions succeed, so CodePageLetters may still fall back to ASCII.
bool CodePageHasOwnLetters() { return AnsiCodePage() == 1252 || TableOfCodePage() != nullptr; }

std::string CodePageScript() {
    const CodePageTable* table = TableOfCodePage();
    // 1250's row names its script "Latin", so it gives "" just as 1252 and code pages without a
    // row do.
    return table && std::strcmp(table->script, "Latin") != 0 ? table->script : "";
}

std::optional<std::string> ScriptLetters(const std::string& script) {
    const CodePageTable* table = TableOfCodePage();
    // The full name and the four-letter code are both accepted, in any case. A Latin code page
    // (1252, or a row whose script is Latin) gets all its letters. Any other code page, 1251
    // included, gets plain A-Za-z.
    if (SameAsciiName(script, "Latin") || SameAsciiName(script, "Latn")) {
        const bool latinCodePage = AnsiCodePage() == 1252 || (table && std::strcmp(table->script, "Latin") == 0);
        return latinCodePage ? CodePageLetters().all : std::string("A-Za-z");
    }
    // Any other script gets members only when it is this code page's own script: "Greek" asked on
    // 1251 gives none.
    if (table == nullptr || !SameAsciiName(script, table->script)) return std::nullopt;
    const std::string members = Bytes(table->scriptMembers);
    if (members.empty()) return std::nullopt;
    return members;
}

// The list stands apart from kTables: "Han" counts as a script name here, though ScriptLetters
// never gives members for it.
bool IsScriptName(const std::string& name) {
    static const char* const kScripts[] = {"Latin",    "Latn",     "Cyrillic", "Cyrl",     "Greek",  "Grek",
                                           "Arabic",   "Hebrew",   "Armenian", "Georgian", "Thai",   "Han",
                                           "Hiragana", "Katakana", "Hangul",   "Devanagari"};
    for (const char* script : kScripts)
        if (SameAsciiName(name, script)) return true;
    return false;
}

}  // namespace qs::check
