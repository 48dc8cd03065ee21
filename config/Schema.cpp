// Section names and keys made from the schema's parts.
#include "config/Schema.h"

namespace qs {

// substr clamps to the name's length, so a shorter name fails. "SEARCH_" passes, and "search_x"
// does not, because the test is case-sensitive.
bool IsEntrySection(std::string_view name) { return name.substr(0, EntrySectionPrefix.size()) == EntrySectionPrefix; }

std::string ButtonSectionName(std::int32_t place) { return ButtonSectionPrefix + std::to_string(place); }

std::string LanguageKey(std::string_view language, std::string_view field) {
    std::string key(language);
    key += '_';
    key += field;
    return key;
}

// A linear scan with an exact, case-sensitive comparison, where the first matching row wins.
const EntryKey* FindEntryKey(std::string_view field) {
    for (const EntryKey& entry : EntryKeys)
        if (field == entry.field) return &entry;
    return nullptr;
}

}  // namespace qs
