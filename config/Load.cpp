// The load run by Init. Each file's "OPTION" section is laid over the options held so far,
// and those options are the defaults of the entries read after it, so a file's options never
// reach back to entries already made. Entries are only appended.
#include "config/Load.h"

#include <optional>
#include <type_traits>

#include "config/EntryReader.h"
#include "config/IniFile.h"
#include "config/LoadObserver.h"
#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "platform/CodePage.h"
#include "platform/ModulePath.h"
#include "platform/Profile.h"
#include "state/PluginBase.h"

namespace qs {

namespace {

// A value by its type, through a file's reader or an entry's.
template <typename Reader, typename Value>
Value ReadValue(const Reader& reader, const std::string& section, const std::string& key, const Value& defaultValue) {
    if constexpr (std::is_same_v<Value, bool>) return reader.ReadBool(section, key, defaultValue);
    else if constexpr (std::is_same_v<Value, std::int32_t>) return reader.ReadInt(section, key, defaultValue);
    else return reader.ReadText(section, key, defaultValue);
}

// What a key gives, by the type of the value it is read as.
template <typename Value>
std::optional<Value> Given(const KeyText& text) {
    if constexpr (std::is_same_v<Value, bool>) return SwitchGiven(text);
    else if constexpr (std::is_same_v<Value, std::int32_t>) return IntegerGiven(text);
    else return TextGiven(text);
}

// Each key over the value held so far, which is its default.
void ReadOptions(const IniFile& file, TPluginOptions& options, LoadObserver* observer) {
    for (const OptionKey& option : OptionKeys)
        VisitField(option.field, options,
                   [&](auto& value) { value = ReadValue(file, OptionSection, option.key, value); });
    if (!observer) return;
    for (const OptionKey& option : OptionKeys)
        observer->OptionRead(file.Path(), option, ReadKeyText(file, OptionSection, option.key));
    observer->OptionsRead(file.Path(), options);
}

// The localized reads of one section, each told to the observer when there is one.
class EntryFields {
public:
    EntryFields(const IniFile& file, const std::string& languageCode, LoadObserver* observer)
        : file_(file), reader_(file, languageCode), observer_(observer) {}

    void StartSection(const std::string& section) { section_ = &section; }

    // The key into its field of entry, with the default the options give.
    void Read(const EntryKey& key, const TPluginOptions& options, TCurrentEntry& entry) {
        VisitField(key.value, entry, [&](auto& value) {
            using Value = std::decay_t<decltype(value)>;
            const Value defaultValue = EntryDefault<Value>(key, options);
            value = ReadValue(reader_, *section_, key.field, defaultValue);
            if (observer_) Report(key, defaultValue);
        });
    }

private:
    template <typename Value>
    void Report(const EntryKey& key, const Value& defaultValue) {
        ReadBothKeys(key);
        reading_.source = CreditedKey(Given<Value>(reading_.localized), Given<Value>(reading_.fallback), defaultValue);
        observer_->EntryFieldRead(file_.Path(), *section_, reading_);
    }

    // What the two keys of a localized read hold, into reading_.
    void ReadBothKeys(const EntryKey& key) {
        reading_.field = key.field;
        reading_.localizedKey = reader_.LocalizedKey(key.field);
        reading_.localized = ReadKeyText(file_, *section_, reading_.localizedKey);
        reading_.fallbackKey = EntryReader::FallbackKey(key.field);
        reading_.fallback = ReadKeyText(file_, *section_, reading_.fallbackKey);
    }

    const IniFile& file_;
    const EntryReader reader_;
    LoadObserver* observer_;
    const std::string* section_ = nullptr;
    EntryFieldReading reading_;  // the field being told
};

bool HasRequiredFields(const TCurrentEntry& entry) {
    for (const EntryKey& key : EntryKeys) {
        if (!key.required) continue;
        bool empty = false;
        VisitField(key.value, entry, [&empty](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) empty = value.empty();
        });
        if (empty) return false;
    }
    return true;
}

void ReadEntries(const IniFile& file, const std::string& languageCode, PluginState& state, LoadObserver* observer) {
    EntryFields fields(file, languageCode, observer);
    const TPluginOptions& options = state.PluginOptions;
    TCurrentEntry& entry = state.CurrentEntry;
    for (const std::string& section : file.SectionNames()) {
        if (!IsEntrySection(section)) {
            if (observer) observer->SectionPassedOver(file.Path(), section, PassedOver::NotAnEntrySection, entry);
            continue;
        }
        fields.StartSection(section);
        // The title and the URL decide whether the section is an entry; the rest is read only then.
        for (const EntryKey& key : EntryKeys)
            if (key.required) fields.Read(key, options, entry);
        if (!HasRequiredFields(entry)) {
            if (observer) observer->SectionPassedOver(file.Path(), section, PassedOver::EmptyTitleOrUrl, entry);
            continue;
        }
        for (const EntryKey& key : EntryKeys)
            if (!key.required) fields.Read(key, options, entry);
        state.SearchEntries->push_back(entry.ToRecord(&WholeCharactersWithin));
        ++state.EntryCount;
        if (observer) observer->EntryAdded(file.Path(), section, state.SearchEntries->size() - 1, entry);
    }
}

}  // namespace

void LoadConfiguration(PluginState& state, const std::string& directory, const std::string& languageCode,
                       LoadObserver* observer) {
    state.SearchEntries.emplace();
    for (const char* name : ConfigFileNames) {
        state.IniPath = JoinPath(directory, name, PathSeparator());
        const bool exists = FileExists(state.IniPath);
        if (observer) observer->FileVisited(state.IniPath, exists);
        if (!exists) continue;
        const IniFile file(state.IniPath);
        ReadOptions(file, state.PluginOptions, observer);
        ReadEntries(file, languageCode, state, observer);
    }
}

void Load() {
    PluginState& state = State();
    if (state.SearchEntries) return;
    // The list exists from the start, so that an Init the host calls again from inside
    // CodeLangue, while this load asks for the language, finds the load under way and changes
    // nothing, instead of loading the entries a second time under this load's feet.
    state.SearchEntries.emplace();
    const std::string directory = PluginDirectory();
    const std::string languageCode = LanguageCode();
    LoadConfiguration(state, directory, languageCode);
}

}  // namespace qs
