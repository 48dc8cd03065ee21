// The configuration read by the plug-in's load, and the plug-in's menu and run rules applied
// to it: the same code, so the host's account can only differ from the plug-in's answers where
// the plug-in is not what its code says.
#include "tools/host/ConfigurationReading.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>

#include "config/Load.h"
#include "config/LoadObserver.h"
#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "search/EntryLookup.h"
#include "search/SelectionReader.h"
#include "tools/cli/PluginWords.h"

namespace host {

namespace {

namespace fs = std::filesystem;

// As the load runs, this records each file visited and, for each entry added, its file name,
// section and RegExp key; Plan relies on origins_ holding one origin per entry, in entry order.
class OriginObserver : public qs::LoadObserver {
public:
    OriginObserver(std::vector<FileReading>& files, std::vector<EntryOrigin>& origins)
        : files_(files), origins_(origins) {}

    void FileVisited(const std::string& path, bool exists) override { files_.push_back({path, exists, 0}); }
    // Only the RegExp field's reading is kept, and its key stays until the next one. EntryAdded
    // then pairs it with the entry, so a field read before an add belongs to that entry.
    void EntryFieldRead(const std::string&, const std::string&, const qs::EntryFieldReading& reading) override {
        if (reading.field != qs::EntryKeyOf(&qs::TCurrentEntry::RegExp).field) return;
        regexpKey_ = reading.source == qs::EntryKeySource::Localized  ? reading.localizedKey
                     : reading.source == qs::EntryKeySource::Fallback ? reading.fallbackKey
                                                                      : std::string();
    }
    // Only the file's name is kept, not its folder. The entry is counted against the most recently
    // visited file.
    void EntryAdded(const std::string& path, const std::string& section, std::size_t,
                    const qs::TCurrentEntry&) override {
        origins_.push_back({fs::u8path(path).filename().u8string(), section, regexpKey_});
        if (!files_.empty()) ++files_.back().entries;
    }

private:
    std::vector<FileReading>& files_;
    std::vector<EntryOrigin>& origins_;
    std::string regexpKey_;
};

}  // namespace

void ConfigurationReading::Read(const std::string& folder, const std::string& languageBytes) {
    // At most three bytes of the language are copied, and the rest are zero-filled: "fr" gives
    // 'f', 'r', 0.
    char written[3] = {};
    for (std::size_t i = 0; i < sizeof written && i < languageBytes.size(); ++i) written[i] = languageBytes[i];
    std::error_code ignored;
    // make_preferred turns each separator into the platform's own before trailing ones are
    // stripped, so "C:/conf/" becomes "C:\conf". The size check keeps a lone "/".
    fs::path directory = fs::absolute(fs::u8path(folder), ignored);
    directory.make_preferred();
    std::string text = directory.u8string();
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    OriginObserver observer(files_, origins_);
    qs::LoadConfiguration(state_, text, qs::LanguageCodeFromHost(written), &observer);
    read_ = true;
}

std::size_t ConfigurationReading::EntryCount() const { return qs::CountEntries(state_); }

const qs::TSearchEntry* ConfigurationReading::Entry(std::int32_t index) const { return qs::EntryAt(state_, index); }

// A negative index or one past the recorded origins gives null.
const EntryOrigin* ConfigurationReading::Origin(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= origins_.size()) return nullptr;
    return &origins_[static_cast<std::size_t>(index)];
}

PlannedPick ConfigurationReading::Plan(std::int32_t index, const std::optional<std::string>& selection) const {
    PlannedPick pick;
    const qs::TSearchEntry* entry = Entry(index);
    pick.itemExists = entry != nullptr;
    if (!entry) {
        pick.refusal = "there is no item " + std::to_string(index);
        return pick;
    }
    qs::TCurrentEntry current;
    // The selection's length is clamped to INT32_MAX, and it is 0 when there is no selection.
    current.TakeRunFields(*entry);
    // The host reports the selection's length, and the plug-in reads it up to its first zero.
    const std::int32_t length = selection ? static_cast<std::int32_t>(std::min<std::size_t>(selection->size(), INT32_MAX)) : 0;
    pick.verdict = qs::JudgeItem(current, Options(), length, qs::SelectionAsRead(selection.value_or(std::string())));
    // An address is built only for an accepted pick, from the query the judgement settled on.
    // Otherwise the refusal is worded with the entry's recorded origin, which is expected to exist
    // for any index that Entry found.
    if (pick.verdict.steps.accepted) {
        pick.address = qs::SearchAddress(current, pick.verdict.steps.query);
    } else {
        const EntryOrigin& origin = *Origin(index);
        pick.refusal = qs::cli::RefusalText(pick.verdict, current.RegExp, {origin.regexpKey, origin.section, origin.file});
    }
    return pick;
}

}  // namespace host
