// The keys of one search entry's section, looked up by the host's language: the key made of
// the language code, "_" and the name, and the French key when that one gives the default.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/IniFile.h"

namespace qs {

class EntryReader {
public:
    EntryReader(const IniFile& file, std::string languageCode) : file_(file), language_(std::move(languageCode)) {}

    std::string ReadText(const std::string& section, const std::string& key, const std::string& defaultText) const;
    std::int32_t ReadInt(const std::string& section, const std::string& key, std::int32_t defaultValue) const;
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

    // The two keys a localized read asks, in order; the same key twice for the language fr.
    std::string LocalizedKey(const std::string& key) const;
    static std::string FallbackKey(const std::string& key);

private:
    // Reads the localized key; when it gives the default, the French key decides.
    template <typename Value, typename Read>
    Value ReadLocalized(const std::string& key, const Value& defaultValue, Read read) const;

    const IniFile& file_;
    std::string language_;
};

// Which key gave a localized read its value.
enum class EntryKeySource {
    Localized,  // the key of the language
    Fallback,   // the "fr_" key
    Neither,    // no key gave a value: the value is the default
};

// The key a localized read owes its value to, from what each key gives (none: absent, or not
// a value of its kind). The localized key when it gives other than the default, else the
// French key when it does, as the read decides. When neither does, the value is the default,
// and it is owed to the key that wrote it, the language's own first: fr_ENCODE=2 beside an
// [OPTION] ENCODE=2 still gives the entry its 2.
template <typename Value>
EntryKeySource CreditedKey(const std::optional<Value>& localized, const std::optional<Value>& fallback,
                           const Value& defaultValue) {
    if (localized && *localized != defaultValue) return EntryKeySource::Localized;
    if (fallback && *fallback != defaultValue) return EntryKeySource::Fallback;
    if (localized) return EntryKeySource::Localized;
    if (fallback) return EntryKeySource::Fallback;
    return EntryKeySource::Neither;
}

}  // namespace qs
