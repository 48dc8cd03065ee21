// The test host's own reading of the plug-in's configuration, done with the plug-in's own
// code, so that it can say what a click will do and why an item is disabled or a click
// refused: the plug-in itself only answers true or false and beeps.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "search/ItemVerdict.h"
#include "state/PluginBase.h"

namespace host {

// Where a menu item's entry comes from.
struct EntryOrigin {
    std::string file;        // the configuration file's name (ASCII)
    std::string section;     // "SEARCH_WEB"
    std::string regexpKey;   // the key that gave its pattern ("fr_REGEXP"); empty: none
};

struct FileReading {
    std::string path;  // UTF-8
    bool exists = false;
    std::size_t entries = 0;
};

// What picking an item does with a selection: the plug-in's own verdict, and its words.
struct PlannedPick {
    bool itemExists = false;
    qs::ItemVerdict verdict;  // verdict.steps.accepted false: refused
    std::string address;      // when accepted
    std::string refusal;      // when refused: why, in words (the configuration's code page)
};

class ConfigurationReading {
public:
    // Reads the configuration files of the plug-in's folder as Init does, for the language
    // that the host's three language bytes give.
    void Read(const std::string& folder, const std::string& languageBytes);
    bool IsRead() const { return read_; }

    const qs::TPluginOptions& Options() const { return state_.PluginOptions; }
    const std::vector<FileReading>& Files() const { return files_; }
    std::size_t EntryCount() const;
    const qs::TSearchEntry* Entry(std::int32_t index) const;
    const EntryOrigin* Origin(std::int32_t index) const;

    // A pick of item `index` with the selection the host reports (none: nothing selected).
    PlannedPick Plan(std::int32_t index, const std::optional<std::string>& selection) const;

private:
    bool read_ = false;
    qs::PluginState state_;
    std::vector<FileReading> files_;
    std::vector<EntryOrigin> origins_;
};

}  // namespace host
