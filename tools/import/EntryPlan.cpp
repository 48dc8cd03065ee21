// Engines into entries, by the plug-in's own rules: its key names, its "%1", its encodings,
// and the lengths its records keep.
#include "tools/import/EntryPlan.h"

#include <cctype>

#include "config/Schema.h"
#include "platform/CodePage.h"
#include "search/QueryEncoding.h"
#include "state/TableStructure.h"
#include "text/Utf16.h"
#include "tools/import/EncodingNames.h"
#include "tools/import/Placeholders.h"

namespace qs::importer {

namespace {

// The stem of a section name stops growing at this many characters, counted before the prefix and
// any number suffix.
constexpr std::size_t LongestSectionName = 40;

std::string CleanTitle(const std::string& name) {
    std::string title;
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) title += c;
    const std::size_t first = title.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only spaces are trimmed: "\tMy Search " gives "My Search", and a name of spaces only gives
    // an empty title.
    return title.substr(first, title.find_last_not_of(' ') - first + 1);
}

bool OpensHttp(const std::string& address) {
    std::string scheme;
    for (const char c : address.substr(0, address.find(':')))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return address.find(':') != std::string::npos && (scheme == "http" || scheme == "https");
}

// The profile function drops spaces around a value and one pair of enclosing quotes: a value
// that would lose its own quotes is given one more pair.
std::string AsWritten(const std::string& value) {
    // For example, the value "a", quotes included, is written as ""a"", which reads back as "a"
    // with its quotes.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return '"' + value + '"';
    return value;
}

// The name of the entry's key under FallbackLanguage, which the notes give the user as the place
// to write.
std::string Key(const FieldOf<TCurrentEntry>& field) { return LanguageKey(FallbackLanguage, EntryKeyOf(field).field); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// The checks run in order, and the first that fails sets leftOut and returns; engine, source,
// title and chosen are filled even then, so a left-out entry can still be reported.
PlannedEntry PlanEntry(const Engine& engine, const std::string& sourcePath) {
    PlannedEntry entry;
    entry.engine = engine.name;
    entry.source = sourcePath;
    entry.title = CleanTitle(engine.name);
    entry.chosen = engine.chosen;
    if (!engine.leftOut.empty()) {
        entry.leftOut = engine.leftOut;
        return entry;
    }
    if (entry.title.empty()) {
        entry.leftOut = "it has no name to show in the menu";
        return entry;
    }
    const ExpandedAddress expanded = ExpandPlaceholders(engine);
    if (!expanded.problem.empty()) {
        entry.leftOut = expanded.problem;
        return entry;
    }
    if (!OpensHttp(expanded.address)) {
        entry.leftOut = "its address " + expanded.address + " is not an http or https address";
        return entry;
    }
    // Measured in bytes of the UTF-8 address, after the placeholders are expanded.
    if (expanded.address.size() > UrlCapacity) {
        entry.leftOut = "its address has " + std::to_string(expanded.address.size()) + " characters, and the plug-in keeps " +
                        std::to_string(UrlCapacity);
        return entry;
    }
    entry.url = expanded.address;

    // For example, an engine naming windows-1251 gets EncodeUrl on a system whose code page is
    // 1251, and is left out on a system whose code page is 1252.
    const std::string encoding = engine.inputEncoding.empty() ? "UTF-8" : engine.inputEncoding;
    const unsigned codePage = CodePageOfEncoding(encoding);
    if (codePage == Utf8CodePage) {
        entry.encode = EncodeUtf8Url;
    } else if (codePage != 0 && codePage == AnsiCodePage()) {
        entry.encode = EncodeUrl;
    } else {
        entry.leftOut = "it takes its query in " + encoding + ", which the plug-in cannot give on this system: it sends UTF-8 "
                        "(ENCODE=2) or the bytes of the system's code page, " + AnsiCodePageName() + " (ENCODE=1)";
        return entry;
    }

    // The menu shows the title in the system's code page, at most TitleCapacity bytes of it.
    std::string lacking;
    if (const std::optional<std::string> ansi = Utf8ToAnsi(entry.title, &lacking)) {
        entry.titleAnsi = *ansi;
    } else {
        // The title is still converted through UTF-16, so the entry keeps a menu title, and the
        // note quotes that title back in UTF-8.
        entry.titleAnsi = Utf16ToAnsi(Utf8ToUtf16(entry.title).value_or(u""));
        entry.notes.push_back("the title " + Quoted(entry.title) + " has characters that " + AnsiCodePageName() +
                              " lacks: the menu would show " + Quoted(AnsiToUtf8(entry.titleAnsi)) + "; write a title of your own in " +
                              Key(&TCurrentEntry::Title));
    }
    // Notes leave the entry planned; only leftOut keeps it out.
    if (entry.titleAnsi.size() > TitleCapacity) {
        // The part quoted in the note ends where WholeCharactersWithin sets it, within
        // TitleCapacity bytes.
        const std::string shown = entry.titleAnsi.substr(0, WholeCharactersWithin(entry.titleAnsi, TitleCapacity));
        entry.notes.push_back("the title has " + std::to_string(entry.titleAnsi.size()) + " bytes, and the menu shows its first " +
                              std::to_string(TitleCapacity) + ": " + Quoted(AnsiToUtf8(shown)) + "; write a shorter one in " +
                              Key(&TCurrentEntry::Title));
    }
    return entry;
}

// ASCII letters and digits are uppercased and kept, and each run of other bytes becomes one '_',
// with leading and trailing ones dropped: "Wiki (en)" gives the stem "WIKI_EN", and a second
// engine of that name gets "_2" after the prefix and stem.
std::string UniqueSectionName(const std::string& engineName, std::set<std::string>& taken) {
    std::string stem;
    for (const char c : engineName) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) && byte < 0x80) stem += static_cast<char>(std::toupper(byte));
        else if (!stem.empty() && stem.back() != '_') stem += '_';
        // The cap is checked after each byte, so the stem never holds more than LongestSectionName
        // characters.
        if (stem.size() >= LongestSectionName) break;
    }
    while (!stem.empty() && stem.back() == '_') stem.pop_back();
    // A name with no ASCII letter or digit, such as one written all in Cyrillic, falls back to
    // ENGINE.
    if (stem.empty()) stem = "ENGINE";
    const std::string base = std::string(EntrySectionPrefix) + stem;
    std::string name = base;
    // Numbering starts at 2, so the first engine keeps the bare name; each name returned is added
    // to taken.
    for (int n = 2; taken.count(name); ++n) name = base + "_" + std::to_string(n);
    taken.insert(name);
    return name;
}

namespace {
std::string Section(const PlannedEntry& entry, const std::string& title) {
    // Lines end in CRLF; the title and the address pass through AsWritten, and the encoding is
    // written as its number.
    return "[" + entry.section + "]\r\n" + Key(&TCurrentEntry::Title) + "=" + AsWritten(title) + "\r\n" +
           Key(&TCurrentEntry::Url) + "=" + AsWritten(entry.url) + "\r\n" + Key(&TCurrentEntry::Encode) + "=" +
           std::to_string(entry.encode) + "\r\n";
}
}  // namespace

// SectionText writes the title converted to the system's code page, and SectionTextUtf8 writes the
// cleaned UTF-8 title.
std::string SectionText(const PlannedEntry& entry) { return Section(entry, entry.titleAnsi); }
std::string SectionTextUtf8(const PlannedEntry& entry) { return Section(entry, entry.title); }

}  // namespace qs::importer
