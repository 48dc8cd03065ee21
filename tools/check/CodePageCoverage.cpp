// The plug-in gets every value in the system's ANSI code page: the profile function converts a
// UTF-16 file's text with the system's best fit ("é" becomes "e" on 1251, "ß" becomes "?"),
// and hands an ANSI file's bytes over as they are, whatever the code page makes of them.
#include "tools/check/CodePageCoverage.h"

#include <set>

#include "config/Schema.h"
#include "platform/CodePage.h"
#include "search/QueryEncoding.h"
#include "text/AsciiCase.h"
#include "text/Utf16.h"
#include "text/Utf8.h"
#include "tools/check/OtherScripts.h"

namespace qs::check {

namespace {

// What becomes of a value, by the key's name after its language prefix.
enum class Use { Caption, Name, Address, Pattern, Other };

Use UseOfKey(const std::string& key) {
    const std::string field = key.substr(key.find('_') == std::string::npos ? 0 : key.find('_') + 1);
    const struct {
        const char* field;
        Use use;
    } uses[] = {
        {EntryKeyOf(&TCurrentEntry::Title).field, Use::Caption},
        {DisplayNameField, Use::Name},
        {EntryKeyOf(&TCurrentEntry::Url).field, Use::Address},
        {EntryKeyOf(&TCurrentEntry::RegExp).field, Use::Pattern},
    };
    for (const auto& known : uses)
        if (SameAsciiName(field, known.field)) return known.use;
    return Use::Other;
}

const char* Outcome(Use use) {
    switch (use) {
    case Use::Caption: return "the menu shows";
    case Use::Name: return "the host names the plug-in";
    case Use::Address: return "the address gets";
    case Use::Pattern: return "the pattern reads";
    case Use::Other: break;
    }
    return "the plug-in reads";
}

std::string Utf8Of(char32_t code) {
    std::string utf8;
    AppendUtf8(utf8, code);
    return utf8;
}

// "U+00DF, U+2713 and U+00E9".
std::string JoinCodes(const std::vector<char32_t>& codes) {
    std::string text;
    for (std::size_t i = 0; i < codes.size(); ++i)
        text += (i == 0 ? "" : i + 1 == codes.size() ? " and " : ", ") + CodePointName(codes[i]);
    return text;
}

// A UTF-16 value with characters the code page lacks.
void CheckWideValue(const FileContext& file, const ScannedSection& section, const ScannedKey& key, Findings& findings) {
    const std::optional<std::string> utf8 = Utf16ToUtf8(key.writtenValue);
    if (!utf8 || AnsiToUtf16(key.value) == key.writtenValue) return;
    std::vector<char32_t> lacking;
    bool lost = false;  // a character became "?", not a letter like it
    std::string encoded;
    std::set<char32_t> seen;
    for (const char32_t code : Utf8CodePoints(*utf8)) {
        if (Utf8ToAnsi(Utf8Of(code)) || !seen.insert(code).second) continue;
        lacking.push_back(code);
        const std::optional<std::u16string> units = Utf8ToUtf16(Utf8Of(code));
        const std::string fit = units ? Utf16ToAnsi(*units) : std::string("?");
        if (fit.empty() || fit == "?") lost = true;
        if (encoded.size() < 40)
            encoded += (encoded.empty() ? "" : ", ") + CodePointName(code) + " as " + UrlEncode(Utf8Of(code));
    }
    if (lacking.empty()) return;
    const Use use = UseOfKey(key.name);
    const std::string codePage = AnsiCodePageName();
    std::string message = key.name + " holds " + (lacking.size() == 1 ? "a character" : "characters") + " that " +
                          codePage + " lacks (" + JoinCodes(lacking) + "), and the plug-in gets the text in " +
                          codePage + ": " + Outcome(use) + " " + Quoted(key.value);
    switch (use) {
    case Use::Address:
        message += "; write such characters URL-encoded as UTF-8 (" + encoded + "), which every code page keeps";
        break;
    case Use::Pattern:
        message += "; a selection in " + codePage + " never holds those characters either: write the pattern "
                   "with characters " + codePage + " has";
        break;
    default:
        message += lost ? "; write it with characters " + codePage + " has"
                        : " (the closest letters stand in); write it with characters " + codePage +
                              " has to choose them yourself";
        break;
    }
    // Closest letters in a caption still read; anything else changes what the entry does.
    const bool shown = use == Use::Caption || use == Use::Name;
    const Severity severity = shown && !lost ? Severity::Note : Severity::Warning;
    findings.Add(severity, "character-outside-code-page", Location{file.name, section.name, key.name, key.line},
                 message);
}

// An ANSI value with bytes the code page does not define, or words that mix scripts.
void CheckAnsiValue(const FileContext& file, const ScannedSection& section, const ScannedKey& key, Findings& findings) {
    const Location where{file.name, section.name, key.name, key.line};
    const std::string codePage = AnsiCodePageName();
    std::vector<char32_t> undefined;  // the bytes, as numbers
    std::set<unsigned char> seen;
    for (const char byte : key.value) {
        const unsigned char value = static_cast<unsigned char>(byte);
        if (value < 0x80 || !seen.insert(value).second) continue;
        const std::vector<char32_t> codes = Utf8CodePoints(AnsiToUtf8(std::string(1, byte)));
        // A single-byte code page's table gives an undefined byte a control code or a code of
        // the private use area (Windows-1253's D2 is U+F8FD).
        const bool control = codes.size() == 1 && codes[0] >= 0x80 && codes[0] <= 0x9F;
        const bool privateUse = codes.size() == 1 && codes[0] >= 0xE000 && codes[0] <= 0xF8FF;
        if (control || privateUse || (codes.size() == 1 && codes[0] == 0xFFFD)) undefined.push_back(value);
    }
    if (!undefined.empty()) {
        std::string bytes;
        for (std::size_t i = 0; i < undefined.size(); ++i)
            bytes += std::string(i == 0 ? "" : i + 1 == undefined.size() ? " and " : ", ") +
                     UrlEncode(std::string(1, static_cast<char>(undefined[i]))).substr(1);
        findings.Add(Severity::Warning, "byte-outside-code-page", where,
                     key.name + " holds " + (undefined.size() == 1 ? "the byte " : "the bytes ") + bytes + ", which " +
                         codePage + " does not define: " + Outcome(UseOfKey(key.name)) +
                         " no character for " + (undefined.size() == 1 ? "it" : "them") +
                         "; the file was saved in another code page: open it in an editor that reads it right and "
                         "save it as Unicode (UTF-16 LE), which every code page reads");
        return;
    }
    // [a-zа-я] mixes scripts on purpose; UTF-8 read as ANSI has a warning of its own.
    if (UseOfKey(key.name) == Use::Pattern || file.scan.firstUtf8Line != 0) return;
    // "Encyclopйdie": Windows-1252's é read as Windows-1251's й, inside a word of ASCII letters.
    const std::vector<char32_t> codes = Utf8CodePoints(AnsiToUtf8(key.value));
    const auto isAsciiLetter = [](char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isOtherLetter = [](char32_t c) { return c >= 0x80 && HoldsNonLatinLetters(Utf8ToAnsi(Utf8Of(c)).value_or("")); };
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        if ((isAsciiLetter(codes[i]) && isOtherLetter(codes[i + 1])) ||
            (isOtherLetter(codes[i]) && isAsciiLetter(codes[i + 1]))) {
            findings.Add(Severity::Warning, "words-mix-scripts", where,
                         key.name + " reads " + Quoted(key.value) + " in " + codePage +
                             ": its words mix Latin letters with letters of another script, the mark of a file saved "
                             "in another code page (or of a letter typed in another keyboard layout); open the file in "
                             "an editor that reads it right and save it as Unicode (UTF-16 LE), which every code page "
                             "reads");
            return;
        }
    }
}

}  // namespace

void CheckCodePageCoverage(const CheckContext& context, Findings& findings) {
    for (const FileContext& file : context.files) {
        if (!file.exists) continue;
        const bool wide = file.scan.encoding == FileEncoding::Utf16Le;
        for (const ScannedSection& section : file.scan.sections) {
            for (const ScannedKey& key : section.keys) {
                if (!key.hasEquals || key.name.empty() || key.name[0] == ';' || key.brokenHeader) continue;
                if (section.Find(key.name) != &key) continue;  // only the first of a name is read
                if (wide)
                    CheckWideValue(file, section, key, findings);
                else
                    CheckAnsiValue(file, section, key, findings);
            }
        }
    }
}

}  // namespace qs::check
