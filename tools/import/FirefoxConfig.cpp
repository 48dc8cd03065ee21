// The records of search-config-v2.json: "engine" (a base and its variants, each with the
// environment it applies to), "defaultEngines" (the default, and the default of particular
// environments) and "engineOrders" (the order of particular environments).
#include "tools/import/FirefoxConfig.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "tools/import/Placeholders.h"

namespace qs::importer {

namespace {

using Json = nlohmann::json;

// Lowers only ASCII letters, one byte at a time, so multi-byte UTF-8 letters stay as they are;
// "DE" and "de" compare equal after it.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A key that is missing or holds a number, list or null reads as an empty string, and callers
// treat that the same as an absent key.
std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// True for any value under the key, even null or an empty list; it says nothing about the value's
// type.
bool Has(const Json& object, const char* key) { return object.find(key) != object.end(); }

// The key's list of strings; letter case ignored when caseless.
bool ListHolds(const Json& environment, const char* key, const std::string& item, bool caseless) {
    // A missing key, or one that holds no list, holds nothing, so an absent exclusion list
    // excludes no one. Entries that are not strings are skipped.
    const auto list = environment.find(key);
    if (list == environment.end() || !list->is_array()) return false;
    for (const Json& entry : *list)
        if (entry.is_string() && (caseless ? Lower(entry.get<std::string>()) == Lower(item) : entry.get<std::string>() == item))
            return true;
    return false;
}

// An empty list counts as unset, so "channels": [] places no constraint at all.
bool ListIsSet(const Json& environment, const char* key) {
    const auto list = environment.find(key);
    return list != environment.end() && list->is_array() && !list->empty();
}

// Exclusions are checked first and win even over allRegionsAndLocales. When only one of regions
// and locales is given, only that one must match; when both are given, both must.
bool MatchesRegionAndLocale(const Json& environment, const FirefoxEnvironment& user) {
    if (ListHolds(environment, "excludedLocales", user.locale, true) || ListHolds(environment, "excludedRegions", user.region, true))
        return false;
    const auto all = environment.find("allRegionsAndLocales");
    if (all != environment.end() && all->is_boolean() && all->get<bool>()) return true;
    const bool regions = Has(environment, "regions"), locales = Has(environment, "locales");
    if (!regions && !locales) return true;
    const bool inRegions = ListHolds(environment, "regions", user.region, true);
    const bool inLocales = ListHolds(environment, "locales", user.locale, true);
    // Example: regions ["DE"], locales ["de"], user region "de" and locale "en-US": inRegions is
    // true and inLocales is false with both keys present, so the result is false. With only
    // regions ["US"] and region "us", the result is true.
    return (inRegions && inLocales) || (!locales && inRegions) || (!regions && inLocales);
}

// Dotted version numbers compared part by part, as numbers ("128.0" < "153.9.0").
int CompareVersions(const std::string& a, const std::string& b) {
    // Each pass reads one dotted part from each side. A missing part reads as 0, so "128" equals
    // "128.0". Digits stop being read once a part reaches 100000000, so the value never overflows.
    // Example: "128.0" against "153.9.0" gives 128 < 153, so the result is -1.
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        unsigned long x = 0, y = 0;
        while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i])) && x < 100000000) x = x * 10 + (a[i++] - '0');
        while (j < b.size() && std::isdigit(static_cast<unsigned char>(b[j])) && y < 100000000) y = y * 10 + (b[j++] - '0');
        if (x != y) return x < y ? -1 : 1;
        // The rest of the part (a letter suffix, "a1", "esr") is not compared.
        while (i < a.size() && a[i] != '.') ++i;
        while (j < b.size() && b[j] != '.') ++j;
        // Steps past the dot so the next pass starts on the next part.
        if (i < a.size()) ++i;
        if (j < b.size()) ++j;
    }
    return 0;
}

// Both bounds are inclusive. Example: minVersion "128.0" and version "153.9.0" give a comparison
// of 1 with no maximum, so it matches.
bool MatchesVersions(const Json& environment, const std::string& version) {
    const std::string min = Text(environment, "minVersion"), max = Text(environment, "maxVersion");
    if (min.empty() && max.empty()) return true;
    if (version.empty()) return false;
    return (min.empty() || CompareVersions(version, min) >= 0) && (max.empty() || CompareVersions(version, max) <= 0);
}

// A variant, sub-variant, default or order applies to the user's environment.
bool Matches(const Json& holder, const FirefoxEnvironment& user) {
    if (!holder.is_object()) return false;
    const auto found = holder.find("environment");
    if (found == holder.end() || !found->is_object()) return false;
    const Json& environment = *found;
    const std::string experiment = Text(environment, "experiment");
    // An entry bound to an experiment matches only that exact experiment, so an empty user
    // experiment fails it.
    if (!experiment.empty() && experiment != user.experiment) return false;
    if (ListHolds(environment, "excludedDistributions", user.distribution, false)) return false;
    // Engines a user may add on mobile only.
    const auto optional = holder.find("optional");
    if (optional != holder.end() && optional->is_boolean() && optional->get<bool>()) return false;
    if (!MatchesRegionAndLocale(environment, user)) return false;
    if (Has(environment, "distributions") && !ListHolds(environment, "distributions", user.distribution, false)) return false;
    if (!MatchesVersions(environment, user.version)) return false;
    if (ListIsSet(environment, "channels") && !ListHolds(environment, "channels", user.channel, false)) return false;
    if (ListIsSet(environment, "applications") && !ListHolds(environment, "applications", user.application, false)) return false;
    // Any non-empty deviceType list rejects the entry.
    return !ListIsSet(environment, "deviceType");
}

// The variant laid over the engine: objects merged key by key, everything else replaced.
void LayOver(Json& target, const Json& source) {
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (it.key() == "environment" || it.key() == "subVariants") continue;
        auto existing = target.find(it.key());
        if (it->is_object() && existing != target.end() && existing->is_object()) LayOver(*existing, *it);
        else target[it.key()] = *it;
    }
}

// Walks from the end, so when several entries match, the last in the list is returned; nullptr
// when none match or the key holds no list.
const Json* LastMatching(const Json& holder, const char* key, const FirefoxEnvironment& user) {
    const auto list = holder.find(key);
    if (list == holder.end() || !list->is_array()) return nullptr;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (Matches(*it, user)) return &*it;
    return nullptr;
}

// Without urls.search the engine keeps an empty address and the method "GET". Each parameter is
// added in list order, and the search term parameter goes after all of them.
BuiltInEngine EngineOf(const std::string& identifier, const Json& merged, const FirefoxEnvironment& user) {
    BuiltInEngine engine;
    engine.identifier = identifier;
    engine.name = Text(merged, "name");
    engine.charset = Text(merged, "charset");
    engine.method = "GET";
    const auto urls = merged.find("urls");
    if (urls == merged.end() || !urls->is_object()) return engine;
    const auto search = urls->find("search");
    if (search == urls->end() || !search->is_object()) return engine;
    const std::string method = Text(*search, "method");
    if (!method.empty()) engine.method = method;
    engine.address = Text(*search, "base");
    const auto params = search->find("params");
    if (params != search->end() && params->is_array()) {
        for (const Json& param : *params) {
            if (!param.is_object()) continue;
            const std::string name = Text(param, "name");
            const std::string value = Text(param, "value");
            // A value set by Firefox's experiments or its enterprise builds, or its partner code.
            if (Has(param, "experimentConfig") || Has(param, "enterpriseValue") ||
                value.find("{partnerCode}") != std::string::npos) {
                // The whole parameter is dropped, not just its partner part.
                engine.partnerParameters = true;
                continue;
            }
            if (name.empty() || !Has(param, "value")) continue;
            std::string filled = value;
            // Firefox fills {language} with the locale the user asked for.
            for (std::size_t at; (at = filled.find("{language}")) != std::string::npos;)
                filled.replace(at, 10, user.locale.empty() ? "*" : user.locale);
            AddTemplateParameter(engine.address, name, filled);
        }
    }
    const std::string term = Text(*search, "searchTermParamName");
    if (!term.empty()) AddTemplateParameter(engine.address, term, "{searchTerms}");
    return engine;
}

// An identifier of a default or an order: "wikipedia*" stands for any engine whose identifier
// begins with "wikipedia".
bool IdentifierMatches(const std::string& pattern, const std::string& identifier) {
    // Trailing "*" makes this a prefix test (rfind at 0 is a starts-with check); a lone "*"
    // matches every identifier.
    if (!pattern.empty() && pattern.back() == '*') return identifier.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
    return pattern == identifier;
}

// The first engine in the list's current order wins, which before sorting is the configuration's
// record order.
const BuiltInEngine* FindEngine(const std::vector<BuiltInEngine>& engines, const std::string& pattern) {
    for (const BuiltInEngine& engine : engines)
        if (IdentifierMatches(pattern, engine.identifier)) return &engine;
    return nullptr;
}

// globalDefault sets the first choice, then every matching specificDefaults entry overrides it,
// the later winning. A pattern that names no selected engine is ignored. When nothing matches, the
// first engine is used.
std::string DefaultIdentifier(const Json& record, const std::vector<BuiltInEngine>& engines, const FirefoxEnvironment& user) {
    std::string chosen;
    if (const BuiltInEngine* global = FindEngine(engines, Text(record, "globalDefault"))) chosen = global->identifier;
    const auto specific = record.find("specificDefaults");
    if (specific != record.end() && specific->is_array())
        for (const Json& entry : *specific)
            if (Matches(entry, user))
                if (const BuiltInEngine* found = FindEngine(engines, Text(entry, "default"))) chosen = found->identifier;
    if (chosen.empty() && !engines.empty()) chosen = engines.front().identifier;
    return chosen;
}

// Each engine's rank in the orders of the environment: the higher, the earlier; 0 unranked.
std::map<std::string, std::size_t> OrderHints(const Json& record, const std::vector<BuiltInEngine>& engines,
                                              const FirefoxEnvironment& user) {
    // The rank is size - i, so in an order of 3 the first engine gets 3 and the last gets 1,
    // leaving 0 for unranked. A later matching order overwrites an engine's earlier rank, and a
    // wildcard gives one rank to every engine it matches.
    std::map<std::string, std::size_t> hints;
    const auto orders = record.find("orders");
    if (orders == record.end() || !orders->is_array()) return hints;
    for (const Json& entry : *orders) {
        if (!Matches(entry, user)) continue;
        const auto order = entry.find("order");
        if (order == entry.end() || !order->is_array()) continue;
        for (std::size_t i = 0; i < order->size(); ++i) {
            if (!(*order)[i].is_string()) continue;
            for (const BuiltInEngine& engine : engines)
                if (IdentifierMatches((*order)[i].get<std::string>(), engine.identifier))
                    hints[engine.identifier] = order->size() - i;
        }
    }
    return hints;
}

}  // namespace

// Equal ranks and names return false both ways, which keeps a strict ordering for sorting.
bool FirefoxOrderBefore(std::size_t hintA, const std::string& nameA, std::size_t hintB, const std::string& nameB) {
    if (hintA != hintB) return hintA > hintB;
    return Lower(nameA) < Lower(nameB);
}

// The last defaultEngines and engineOrders records in the list are the ones used. Engine records
// without an identifier, a base object or a matching variant are skipped.
BuiltInEngines SelectBuiltInEngines(const Json& configuration, const FirefoxEnvironment& environment) {
    BuiltInEngines result;
    // find is only called on an object, because the configuration may be any JSON value.
    const auto data = configuration.is_object() ? configuration.find("data") : configuration.end();
    if (!configuration.is_object() || data == configuration.end() || !data->is_array()) {
        result.error = "it is not Firefox's search configuration (no list of records)";
        return result;
    }
    const Json* defaults = nullptr;
    const Json* orders = nullptr;
    for (const Json& record : *data) {
        if (!record.is_object()) continue;
        const std::string type = Text(record, "recordType");
        if (type == "defaultEngines") defaults = &record;
        if (type == "engineOrders") orders = &record;
        if (type != "engine") continue;
        const std::string identifier = Text(record, "identifier");
        const auto base = record.find("base");
        if (identifier.empty() || base == record.end() || !base->is_object()) continue;
        const Json* variant = LastMatching(record, "variants", environment);
        if (!variant) continue;
        // Merges into a copy, so the configuration itself stays unchanged.
        Json merged = *base;
        LayOver(merged, *variant);
        if (const Json* subVariant = LastMatching(*variant, "subVariants", environment)) LayOver(merged, *subVariant);
        result.engines.push_back(EngineOf(identifier, merged, environment));
    }
    // With no engines, the default stays empty and no error is set.
    if (result.engines.empty()) return result;
    result.defaultIdentifier = defaults ? DefaultIdentifier(*defaults, result.engines, environment) : result.engines.front().identifier;
    if (orders)
        for (const auto& [identifier, hint] : OrderHints(*orders, result.engines, environment))
            for (BuiltInEngine& engine : result.engines)
                if (engine.identifier == identifier) engine.orderHint = hint;
    // stable_sort keeps record order among engines with equal rank and name.
    std::stable_sort(result.engines.begin(), result.engines.end(), [&](const BuiltInEngine& a, const BuiltInEngine& b) {
        const bool aDefault = a.identifier == result.defaultIdentifier, bDefault = b.identifier == result.defaultIdentifier;
        if (aDefault != bDefault) return aDefault;
        return FirefoxOrderBefore(a.orderHint, a.name, b.orderHint, b.name);
    });
    return result;
}

}  // namespace qs::importer
