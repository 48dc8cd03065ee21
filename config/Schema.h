// The configuration's layout, in one place: the two files and their order, the sections, and
// every key with the kind of its value, its default and the field its value fills, with the
// reader's limits. The load, the toolbar button and the display name read the files by it;
// the checker and the test host explain them by it. A new key is one row here and the field
// that holds its value.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "state/TableStructure.h"

namespace qs {

// ---- Files, in the order of reading. The first is the main file, the only one that names
// the plug-in; the second holds the user's own additions.

inline constexpr const char* ConfigFileNames[] = {"Quickseek.ini", "Quickseek_MY.ini"};
inline constexpr const char* MainConfigFile = ConfigFileNames[0];
inline constexpr const char* PersonalConfigFile = ConfigFileNames[1];

// ---- The reader's limits, met by cutting: a value of at most 2047 bytes (the buffer holds its
// zero too), and the names of as many sections as a list of 16384 bytes holds.

constexpr std::uint32_t IniValueBufferSize = 2048;
constexpr std::size_t MaxValueLength = IniValueBufferSize - 1;
constexpr std::uint32_t IniSectionListSize = 16384;

// ---- Sections. The profile function finds section and key names ignoring letter case.

inline constexpr char OptionSection[] = "OPTION";
inline constexpr char DescriptionSection[] = "DESCRIPTION";
// The one test the plug-in makes on a section name itself, exact and case-sensitive: a search
// entry's section begins with this ("SEARCH_" alone is one too).
inline constexpr std::string_view EntrySectionPrefix = "SEARCH_";
// Followed by the host's place number in signed decimal: "Button2", "Button-1".
inline constexpr char ButtonSectionPrefix[] = "Button";

bool IsEntrySection(std::string_view name);
std::string ButtonSectionName(std::int32_t place);

// ---- Language prefixes. The keys of search entries and the display name are the language
// code, "_" and the field ("en_TITLE"). The French keys are the entries' fallback, and French
// is the language of a host that names none.

inline constexpr char FallbackLanguage[] = "fr";
std::string LanguageKey(std::string_view language, std::string_view field);

// ---- Keys.

enum class ValueKind {
    Text,      // the value as written
    Integer,   // by the integer grammar; anything else leaves the default
    Switch,    // written as an integer, on when not 0; anything else leaves the default
    Shortcut,  // text: modifiers and a key name
};

// Where a key's value goes: one member of a record, of its kind's type.
template <typename Record>
struct FieldOf {
    std::int32_t Record::*integer = nullptr;
    bool Record::*flag = nullptr;
    std::string Record::*text = nullptr;

    constexpr FieldOf() = default;
    constexpr FieldOf(std::int32_t Record::*member) : integer(member) {}
    constexpr FieldOf(bool Record::*member) : flag(member) {}
    constexpr FieldOf(std::string Record::*member) : text(member) {}

    constexpr bool IsNone() const { return !integer && !flag && !text; }
    constexpr bool operator==(const FieldOf& other) const {
        return integer == other.integer && flag == other.flag && text == other.text;
    }
    constexpr bool Holds(ValueKind kind) const {
        switch (kind) {
        case ValueKind::Integer: return integer != nullptr;
        case ValueKind::Switch: return flag != nullptr;
        case ValueKind::Text:
        case ValueKind::Shortcut: return text != nullptr;
        }
        return false;
    }
};

// Calls visit with the member that field names in record (const or not).
template <typename Record, typename Object, typename Visit>
void VisitField(const FieldOf<Record>& field, Object& record, Visit&& visit) {
    if (field.integer) visit(record.*field.integer);
    else if (field.flag) visit(record.*field.flag);
    else if (field.text) visit(record.*field.text);
}

// A key of [OPTION]. Its built-in default is its field's in TPluginOptions; each file's value
// replaces the one held before, and a key a file lacks or that does not parse leaves it.
struct OptionKey {
    const char* key;
    ValueKind kind;
    FieldOf<TPluginOptions> field;
};

// In the order the load reads them.
inline constexpr OptionKey OptionKeys[] = {
    {"ENCODE", ValueKind::Integer, &TPluginOptions::Encode},
    {"NAVIGATOR", ValueKind::Switch, &TPluginOptions::Navigator},
    {"CLIPBOARD", ValueKind::Switch, &TPluginOptions::Clipboard},
    {"TRIM", ValueKind::Switch, &TPluginOptions::Trim},
    {"CTRLMENU", ValueKind::Switch, &TPluginOptions::CtrlMenu},
    {"BEEP", ValueKind::Switch, &TPluginOptions::BeepOnFailure},
    {"SHORTCUT", ValueKind::Shortcut, &TPluginOptions::Shortcut},
};
constexpr std::size_t OptionKeyCount = std::size(OptionKeys);

// A key of a search entry, after its language prefix.
struct EntryKey {
    const char* field;
    ValueKind kind;
    FieldOf<TCurrentEntry> value;
    // The option whose value, as it stands when the section is read, is the default; none: the
    // empty text.
    FieldOf<TPluginOptions> byDefault;
    // The section gives an entry only when this comes out non-empty.
    bool required;
    // How much of a text the record keeps; 0 for the others.
    std::size_t capacity;
};

constexpr bool Required = true, Optional = false;

// In the order the load reads them: the required ones first, as the load decides on them
// before it reads the rest.
inline constexpr EntryKey EntryKeys[] = {
    {"TITLE", ValueKind::Text, &TCurrentEntry::Title, {}, Required, TitleCapacity},
    {"URL", ValueKind::Text, &TCurrentEntry::Url, {}, Required, UrlCapacity},
    {"ENCODE", ValueKind::Integer, &TCurrentEntry::Encode, &TPluginOptions::Encode, Optional, 0},
    {"NAVIGATOR", ValueKind::Switch, &TCurrentEntry::Navigator, &TPluginOptions::Navigator, Optional, 0},
    {"CLIPBOARD", ValueKind::Switch, &TCurrentEntry::Clipboard, &TPluginOptions::Clipboard, Optional, 0},
    {"TRIM", ValueKind::Switch, &TCurrentEntry::Trim, &TPluginOptions::Trim, Optional, 0},
    {"REGEXP", ValueKind::Text, &TCurrentEntry::RegExp, {}, Optional, RegExpCapacity},
};
constexpr std::size_t EntryKeyCount = std::size(EntryKeys);

// A key of [Button<place>], without language prefix. Its value goes to the host.
struct ButtonKey {
    const char* key;
    ValueKind kind;
    std::int32_t byDefault;
};

// Whether a button is wanted at the place; by default only at one place.
inline constexpr ButtonKey ButtonWanted{"iLieu", ValueKind::Switch, 0};
inline constexpr ButtonKey ButtonPosition{"iPosition", ValueKind::Integer, 100};
inline constexpr ButtonKey ButtonIcon{"iNumIcone", ValueKind::Integer, -1};
inline constexpr ButtonKey ButtonKeys[] = {ButtonWanted, ButtonPosition, ButtonIcon};

constexpr std::int32_t PlaceWithButtonByDefault = 2;
constexpr bool ButtonWantedByDefault(std::int32_t place) { return place == PlaceWithButtonByDefault; }

// [DESCRIPTION] of the main file: the display name in one language, text, with no fallback to
// another language; by default the built-in name.
inline constexpr char DisplayNameField[] = "NAME";

// ---- Rows by the field they fill, for code that treats one key apart.

constexpr std::size_t OptionIndex(const FieldOf<TPluginOptions>& field) {
    for (std::size_t i = 0; i < OptionKeyCount; ++i)
        if (OptionKeys[i].field == field) return i;
    return OptionKeyCount;
}
constexpr std::size_t EntryIndex(const FieldOf<TCurrentEntry>& field) {
    for (std::size_t i = 0; i < EntryKeyCount; ++i)
        if (EntryKeys[i].value == field) return i;
    return EntryKeyCount;
}
// Only for fields a row fills: with any other field, a row taken as a constant does not compile.
constexpr const OptionKey& OptionKeyOf(const FieldOf<TPluginOptions>& field) { return OptionKeys[OptionIndex(field)]; }
constexpr const EntryKey& EntryKeyOf(const FieldOf<TCurrentEntry>& field) { return EntryKeys[EntryIndex(field)]; }

// The row of that field name (as the plug-in asks for it, after the prefix); null when there
// is none.
const EntryKey* FindEntryKey(std::string_view field);

// The default of an entry's key: the option's value as it stands, or the empty value.
template <typename Value>
Value EntryDefault(const EntryKey& key, const TPluginOptions& options) {
    Value value{};
    VisitField(key.byDefault, options, [&value](const auto& option) {
        if constexpr (std::is_same_v<std::decay_t<decltype(option)>, Value>) value = option;
    });
    return value;
}

// Every row's field is of its kind's type, and an entry's default of its value's.
namespace schema_rules {
constexpr bool RowsAgree() {
    for (const OptionKey& option : OptionKeys)
        if (!option.field.Holds(option.kind)) return false;
    bool optional = false;
    for (const EntryKey& entry : EntryKeys) {
        if (!entry.value.Holds(entry.kind)) return false;
        if (!entry.byDefault.IsNone() && !entry.byDefault.Holds(entry.kind)) return false;
        if (entry.required && optional) return false;
        optional = optional || !entry.required;
    }
    return true;
}
static_assert(RowsAgree(), "a key's field must be of its kind, and the required entry keys come first");
}  // namespace schema_rules

}  // namespace qs
