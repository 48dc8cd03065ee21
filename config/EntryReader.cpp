// Localized reads with the French fallback. An integer or boolean that equals the default
// falls back too, even when it is written so, because only the value read is compared.
#include "config/EntryReader.h"

#include "config/Schema.h"

namespace qs {

std::string EntryReader::LocalizedKey(const std::string& key) const { return LanguageKey(language_, key); }

std::string EntryReader::FallbackKey(const std::string& key) { return LanguageKey(FallbackLanguage, key); }

template <typename Value, typename Read>
Value EntryReader::ReadLocalized(const std::string& key, const Value& defaultValue, Read read) const {
    const std::string localizedKey = LocalizedKey(key);
    const Value value = read(localizedKey);
    if (value != defaultValue) return value;
    const std::string fallbackKey = FallbackKey(key);
    // With the French language both reads ask the same key.
    return fallbackKey != localizedKey ? read(fallbackKey) : value;
}

std::string EntryReader::ReadText(const std::string& section, const std::string& key,
                                  const std::string& defaultText) const {
    return ReadLocalized(key, defaultText,
                         [&](const std::string& name) { return file_.ReadText(section, name, defaultText); });
}

std::int32_t EntryReader::ReadInt(const std::string& section, const std::string& key,
                                  std::int32_t defaultValue) const {
    return ReadLocalized(key, defaultValue,
                         [&](const std::string& name) { return file_.ReadInt(section, name, defaultValue); });
}

bool EntryReader::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const {
    return ReadLocalized(key, defaultValue,
                         [&](const std::string& name) { return file_.ReadBool(section, name, defaultValue); });
}

}  // namespace qs
