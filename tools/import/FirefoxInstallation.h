// What a Firefox profile's engines need beyond the profile: the installation it belongs to
// (its search configuration in browser/omni.ja, its policies.json) and the facts of the
// profile that choose among the configuration's variants (locale, region, version).
#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qs::importer {

// Within bounds, as for the search settings: a real search-config-v2.json is a few hundred
// kilobytes, a policies.json a few.
constexpr std::uint64_t LargestFirefoxConfiguration = 8u * 1024 * 1024;
constexpr std::uint64_t LargestPolicies = 1024u * 1024;

// Where Firefox is usually installed on this system, and the system's own policy files.
std::vector<std::string> FirefoxInstallationFolders();
std::vector<std::string> SystemPolicyFiles();

// An engine of an enterprise policy (SearchEngines.Add).
struct PolicyEngine {
    std::string address;  // URLTemplate, "{searchTerms}" where the query goes
    std::string method;   // "GET" or "POST"
    std::string encoding;
};

// The facts the profile keeps about itself: the installation it last ran with
// (compatibility.ini) and the locale and region Firefox chose (prefs.js).
struct FirefoxProfileFacts {
    std::vector<std::string> installations;  // LastPlatformDir, then LastAppDir's parent
    std::string version;                     // "153.9.0"
    std::string locale, region;
};
FirefoxProfileFacts ReadProfileFacts(const std::string& profileFolder);

struct FirefoxInstallation {
    std::string folder;                 // empty: none found
    std::string looked;                 // the places looked in, when none was found
    nlohmann::json configuration;       // search-config-v2.json, when read
    std::string error;                  // why the configuration could not be read
    std::map<std::string, PolicyEngine> policies;  // by name, from every policy file that holds one
    std::vector<std::string> policyErrors;         // policy files that could not be read
};

// The installation named (chosen, when not empty), else the profile's own, else the first
// of the usual places that holds a browser/omni.ja.
FirefoxInstallation FindFirefoxInstallation(const FirefoxProfileFacts& facts, const std::string& chosen);

}  // namespace qs::importer
