// The installation and the profile's facts, read from the small text files Firefox writes:
// compatibility.ini (Key=Value lines) and prefs.js (user_pref("name", value); lines).
#include "tools/import/FirefoxInstallation.h"

#include <filesystem>

#include "tools/import/BoundedJson.h"
#include "tools/import/FileBytes.h"
#include "tools/import/ZipMember.h"

namespace qs::importer {

namespace fs = std::filesystem;

namespace {

// The member's path inside the omni.ja zip archive.
constexpr const char* ConfigurationMember = "defaults/settings/main/search-config-v2.json";
// omni.ja holds the whole browser's chrome: some tens of megabytes.
constexpr std::uintmax_t LargestOmniJa = 512u * 1024 * 1024;
// Limit for compatibility.ini and prefs.js.
constexpr std::uintmax_t LargestProfileText = 16u * 1024 * 1024;

// Converts through fs::u8path and back, so folders with non-ASCII names keep their UTF-8 form.
std::string Join(const std::string& folder, const std::string& name) {
    return (fs::u8path(folder) / fs::u8path(name)).u8string();
}

// A missing, oversized or unreadable file gives empty text, so every fact taken from it is simply
// empty.
std::string ReadText(const std::string& path) {
    std::string bytes, error;
    return ReadFileBytes(path, LargestProfileText, bytes, error) ? bytes : std::string();
}

// The value of a Key=Value line; empty when there is none.
std::string IniValue(const std::string& text, const std::string& key) {
    // The first matching line wins, and a trailing CR is dropped. The key must be followed
    // directly by '=', so "LastVersion" does not match "LastVersionX=1". "Key=" gives an empty
    // value.
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=')
            return line.substr(key.size() + 1);
        at = end + 1;
    }
    return {};
}

// The string value of user_pref("name", "value"); empty when the profile has none.
std::string PrefValue(const std::string& text, const std::string& name) {
    // Only the first occurrence of the name counts, written with no space before the comma. Both
    // quotes must be on the same line, so a number or boolean value gives empty. Example:
    // user_pref("browser.search.region", "DE"); gives "DE".
    const std::string opening = "user_pref(\"" + name + "\",";
    const std::size_t at = text.find(opening);
    if (at == std::string::npos) return {};
    const std::size_t open = text.find('"', at + opening.size());
    const std::size_t line = text.find('\n', at);
    if (open == std::string::npos || open > line) return {};
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string::npos || close > line) return {};
    return text.substr(open + 1, close - open - 1);
}

// An empty folder is rejected, and a failing check counts as absent.
bool HasOmniJa(const std::string& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_regular_file(fs::u8path(Join(folder, "browser/omni.ja")), error);
}

// Each failing step, whether reading the archive, finding the member or parsing, stops the
// function and records a reason in error, prefixed with the archive's path.
void ReadConfiguration(FirefoxInstallation& installation) {
    const std::string omni = Join(installation.folder, "browser/omni.ja");
    std::string archive, member, error;
    if (!ReadFileBytes(omni, LargestOmniJa, archive, error)) {
        installation.error = omni + " " + error;
        return;
    }
    if (!ReadZipMember(archive, ConfigurationMember, LargestFirefoxConfiguration, member, error)) {
        installation.error = omni + ": " + error;
        return;
    }
    if (!ParseBoundedJson(member, installation.configuration, error))
        installation.error = omni + ": its " + ConfigurationMember + " is unreadable: " + error;
}

void ReadPolicies(const std::string& path, FirefoxInstallation& installation) {
    std::error_code code;
    // A missing file is not an error; an unreadable one goes into policyErrors.
    if (!fs::is_regular_file(fs::u8path(path), code)) return;
    std::string bytes, error;
    nlohmann::json policies;
    if (!ReadFileBytes(path, LargestPolicies, bytes, error) || !ParseBoundedJson(bytes, policies, error)) {
        installation.policyErrors.push_back(path + ": " + error);
        return;
    }
    const nlohmann::json* added = nullptr;
    if (policies.is_object() && policies.contains("policies") && policies["policies"].is_object()) {
        const nlohmann::json& all = policies["policies"];
        if (all.contains("SearchEngines") && all["SearchEngines"].is_object() && all["SearchEngines"].contains("Add"))
            added = &all["SearchEngines"]["Add"];
    }
    if (!added || !added->is_array()) return;
    for (const nlohmann::json& engine : *added) {
        if (!engine.is_object()) continue;
        const auto text = [&engine](const char* key) {
            const auto found = engine.find(key);
            return found != engine.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        const std::string name = text("Name");
        // A name already held is kept, so the file read first wins.
        if (name.empty() || installation.policies.count(name)) continue;
        PolicyEngine policy;
        policy.address = text("URLTemplate");
        policy.method = text("Method").empty() ? "GET" : text("Method");
        policy.encoding = text("Encoding");
        installation.policies.emplace(name, policy);
    }
}

}  // namespace

FirefoxProfileFacts ReadProfileFacts(const std::string& profileFolder) {
    FirefoxProfileFacts facts;
    const std::string compatibility = ReadText(Join(profileFolder, "compatibility.ini"));
    const std::string platform = IniValue(compatibility, "LastPlatformDir");
    const std::string app = IniValue(compatibility, "LastAppDir");
    if (!platform.empty()) facts.installations.push_back(platform);
    // LastAppDir is the installation's browser folder.
    if (!app.empty()) facts.installations.push_back(fs::u8path(app).parent_path().u8string());
    const std::string version = IniValue(compatibility, "LastVersion");
    // The build suffix after '_' is cut, e.g. "128.0_x" gives "128.0".
    facts.version = version.substr(0, version.find('_'));
    const std::string prefs = ReadText(Join(profileFolder, "prefs.js"));
    facts.locale = PrefValue(prefs, "intl.locale.requested");
    // A list of locales in order of preference: the first is Firefox's.
    facts.locale = facts.locale.substr(0, facts.locale.find(','));
    facts.region = PrefValue(prefs, "browser.search.region");
    return facts;
}

// A chosen folder replaces all other candidates. The first candidate holding browser/omni.ja is
// used, and looked gathers the folders tried before it.
FirefoxInstallation FindFirefoxInstallation(const FirefoxProfileFacts& facts, const std::string& chosen) {
    FirefoxInstallation installation;
    std::vector<std::string> candidates;
    if (!chosen.empty()) candidates.push_back(chosen);
    else {
        candidates = facts.installations;
        for (const std::string& folder : FirefoxInstallationFolders()) candidates.push_back(folder);
    }
    for (const std::string& folder : candidates) {
        if (HasOmniJa(folder)) {
            installation.folder = folder;
            break;
        }
        installation.looked += (installation.looked.empty() ? "" : ", ") + folder;
    }
    if (!installation.folder.empty()) {
        ReadConfiguration(installation);
        ReadPolicies(Join(installation.folder, "distribution/policies.json"), installation);
    }
    // System policy files are read even when no installation is found, and after the
    // installation's own, so the installation's engines win on equal names.
    for (const std::string& file : SystemPolicyFiles()) ReadPolicies(file, installation);
    return installation;
}

}  // namespace qs::importer
