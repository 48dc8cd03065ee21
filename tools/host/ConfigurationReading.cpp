// The configuration read by the plug-in's load, and the plug-in's menu and run rules applied
// to it: the same code, so the host's account can only differ from the plug-in's answers where
// the plug-in is not what its code says.
#include "tools/host/ConfigurationReading.h"

#include <filesystem>

#include "config/Load.h"
#include "config/LoadObserver.h"
#include "config/PluginLocation.h"
#include "search/EntryLookup.h"
#include "search/pattern/PatternParser.h"
#include "search/QueryEncoding.h"
#include "search/SelectionFilter.h"

namespace host {

namespace {

namespace fs = std::filesystem;

class OriginObserver : public qs::LoadObserver {
public:
    OriginObserver(std::vector<FileReading>& files, std::vector<EntryOrigin>& origins)
        : files_(files), origins_(origins) {}

    void FileVisited(const std::string& path, bool exists) override { files_.push_back({path, exists, 0}); }
    void EntryFieldRead(const std::string&, const std::string&, const qs::EntryFieldReading& reading) override {
        if (reading.field != "REGEXP") return;
        regexpKey_ = reading.source == qs::EntryKeySource::Localized  ? reading.localizedKey
                     : reading.source == qs::EntryKeySource::Fallback ? reading.fallbackKey
                                                                      : std::string();
    }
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

// The selection as the plug-in reads it from the host's buffer: up to the first zero byte.
std::string AsRead(const std::optional<std::string>& selection) {
    return selection ? selection->substr(0, selection->find('\0')) : std::string();
}

bool NothingSelected(const std::optional<std::string>& selection) { return !selection || selection->empty(); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

void ConfigurationReading::Read(const std::string& folder, const std::string& languageBytes) {
    char written[3] = {};
    for (std::size_t i = 0; i < sizeof written && i < languageBytes.size(); ++i) written[i] = languageBytes[i];
    std::error_code ignored;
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
    qs::CopyToCurrentEntry(*entry, current);
    pick.steps = qs::PlanSearch(current, AsRead(selection));
    pick.steps.accepted = pick.steps.accepted && !NothingSelected(selection);
    if (pick.steps.accepted)
        pick.address = qs::SearchAddress(current, pick.steps.query);
    else
        pick.refusal = Refusal(index, selection, pick.steps);
    return pick;
}

bool ConfigurationReading::Enabled(std::int32_t index, const std::optional<std::string>& selection,
                                   std::string* whyNot) const {
    if (NothingSelected(selection)) {
        *whyNot = "nothing is selected";
        return false;
    }
    if (!Options().CtrlMenu) return true;
    const PlannedPick pick = Plan(index, selection);
    if (pick.steps.accepted) return true;
    *whyNot = pick.refusal;
    return false;
}

std::string ConfigurationReading::Refusal(std::int32_t index, const std::optional<std::string>& selection,
                                          const qs::SearchSteps& steps) const {
    if (NothingSelected(selection)) return "nothing is selected";
    if (AsRead(selection).empty()) return "the selection begins with a zero byte, so the plug-in reads it as empty";
    if (steps.query.empty()) return "the selection holds only spaces, which TRIM removes";
    const qs::TSearchEntry& entry = *Entry(index);
    const EntryOrigin& origin = *Origin(index);
    const std::string pattern = entry.RegExp.Str();
    const std::string where = origin.regexpKey + "=" + pattern + " of [" + origin.section + "] (" + origin.file + ")";
    const qs::pattern::Pattern parsed = qs::pattern::ParsePattern(pattern);
    if (!parsed.Accepted()) {
        const qs::pattern::PatternRefusal& refusal = parsed.refusals.front();
        return "the pattern " + where + " has an error at character " + std::to_string(refusal.position + 1) + " (" +
               qs::pattern::DescribePatternFault(refusal.fault) + "), so it matches nothing";
    }
    return Quoted(steps.query) + " does not match the pattern " + where;
}

}  // namespace host
