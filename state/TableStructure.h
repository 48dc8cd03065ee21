// The records the configuration fills: one search entry, the global options, and the
// working copy of one entry.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qs {

// How many bytes of a text end on a whole character, at most limit: the code page's rule, so
// that a double-byte character is never cut in two.
using CharacterFit = std::size_t (*)(std::string_view text, std::size_t limit);

// Text of fixed capacity: a length byte and up to Capacity bytes; longer text is cut, after
// the last character that fits whole when fit is given.
template <std::size_t Capacity>
struct ShortText {
    static_assert(Capacity <= 255, "the length is one byte");
    std::uint8_t length = 0;
    char chars[Capacity] = {};

    void Assign(std::string_view text, CharacterFit fit = nullptr) {
        const std::size_t kept = text.size() < Capacity ? text.size() : (fit ? fit(text, Capacity) : Capacity);
        length = static_cast<std::uint8_t>(kept < Capacity ? kept : Capacity);
        std::memcpy(chars, text.data(), length);
    }
    std::string_view View() const { return {chars, length}; }
    std::string Str() const { return std::string(View()); }
};

constexpr std::size_t TitleCapacity = 100;
constexpr std::size_t UrlCapacity = 255;
constexpr std::size_t RegExpCapacity = 255;

// Encoding modes of an entry; any other value means none.
enum EncodeMode : std::int32_t { EncodeNone = 0, EncodeUrl = 1, EncodeUtf8Url = 2 };

struct TSearchEntry {
    ShortText<TitleCapacity> Title;
    ShortText<UrlCapacity> Url;
    std::int32_t Encode = EncodeUrl;
    bool Navigator = true;
    bool Clipboard = true;
    bool Trim = true;
    ShortText<RegExpCapacity> RegExp;
};

struct TPluginOptions {
    std::int32_t Encode = EncodeUrl;
    bool Navigator = true;
    bool Clipboard = true;
    bool Trim = true;
    bool CtrlMenu = true;
    bool BeepOnFailure = true;
    std::string Shortcut = "Ctrl+F10";
};

// The working copy of one entry: the fields of TSearchEntry, texts without a limit.
struct TCurrentEntry {
    std::string Title;
    std::string Url;
    std::int32_t Encode = EncodeUrl;
    bool Navigator = true;
    bool Clipboard = true;
    bool Trim = true;
    std::string RegExp;

    // A record keeps at most its capacities.
    TSearchEntry ToRecord(CharacterFit fit = nullptr) const {
        TSearchEntry record;
        record.Title.Assign(Title, fit);
        record.Url.Assign(Url, fit);
        record.Encode = Encode;
        record.Navigator = Navigator;
        record.Clipboard = Clipboard;
        record.Trim = Trim;
        record.RegExp.Assign(RegExp, fit);
        return record;
    }
    // A record's values, its texts as it keeps them.
    static TCurrentEntry FromRecord(const TSearchEntry& record) {
        TCurrentEntry entry;
        entry.Title = record.Title.Str();
        entry.TakeRunFields(record);
        return entry;
    }
    // What a run works from: every field of the record but its title, which is left as it is.
    void TakeRunFields(const TSearchEntry& record) {
        Url.assign(record.Url.View());
        Encode = record.Encode;
        Navigator = record.Navigator;
        Clipboard = record.Clipboard;
        Trim = record.Trim;
        RegExp.assign(record.RegExp.View());
    }
};

}  // namespace qs
