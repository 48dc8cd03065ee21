// Firefox's built-in engines, chosen from its search configuration (search-config-v2.json in
// the installation's omni.ja) as Firefox chooses them for a user's locale, region and build.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qs::importer {

// What Firefox matches each engine's variants against.
struct FirefoxEnvironment {
    std::string locale;        // "en-US", "de"
    std::string region;        // "US", "DE" (letter case ignored)
    std::string channel;       // the update channel: "release", "esr"...
    std::string distribution;  // the distribution's id; empty for Mozilla's own build
    std::string experiment;    // the search experiment the profile takes part in; usually empty
    std::string application = "firefox";
    std::string version;  // "153.9.0"; empty: unknown, and a variant bound to versions never matches
};

struct BuiltInEngine {
    std::string identifier;  // the configuration's id, as the profile's search settings name it
    std::string name;
    std::string address;  // the results page, "{searchTerms}" where the query goes
    std::string charset;  // empty: UTF-8
    std::string method;   // "GET" unless the configuration says otherwise
    bool partnerParameters = false;  // parameters that carry Firefox's partner code were left out
    std::size_t orderHint = 0;       // its rank in the environment's order: the higher, the earlier; 0 none
};

struct BuiltInEngines {
    std::vector<BuiltInEngine> engines;  // in Firefox's order: its default first, then by orderHint and name
    std::string defaultIdentifier;       // Firefox's default in this environment
    std::string error;                   // the configuration is not one this importer reads
};

// The engines the configuration (the parsed search-config-v2.json) gives the environment:
// each engine's last variant that matches, then that variant's last sub-variant that
// matches, laid over its base.
BuiltInEngines SelectBuiltInEngines(const nlohmann::json& configuration, const FirefoxEnvironment& environment);

// Firefox's order of the engines after its default, when the user set none: those the
// environment's order ranks first, the higher rank earlier, then all others (built-in, of a
// policy, the user's) by name, letter case ignored.
bool FirefoxOrderBefore(std::size_t hintA, const std::string& nameA, std::size_t hintB, const std::string& nameB);

}  // namespace qs::importer
