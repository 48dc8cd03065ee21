// Reading a key's text for an observer of the load.
#include "config/LoadObserver.h"

#include "config/IniInteger.h"

namespace qs {

KeyText ReadKeyText(const IniFile& file, const std::string& section, const std::string& key) {
    // An absent key gives the default. Any value that equals one default differs from the
    // other, so two reads with different defaults tell an absent key from every value.
    static const std::string first = "\x01", second = "\x02";
    std::string text = file.ReadText(section, key, first);
    if (text != first) return KeyText{true, std::move(text)};
    if (file.ReadText(section, key, second) == second) return KeyText{};
    return KeyText{true, first};
}

std::optional<std::string> TextGiven(const KeyText& text) {
    return text.present ? std::optional<std::string>(text.text) : std::nullopt;
}

std::optional<std::int32_t> IntegerGiven(const KeyText& text) { return ParseIniInteger(text.text); }

std::optional<bool> SwitchGiven(const KeyText& text) {
    const std::optional<std::int32_t> value = ParseIniInteger(text.text);
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

}  // namespace qs
