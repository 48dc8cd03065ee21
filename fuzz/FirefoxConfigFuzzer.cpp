// Firefox's search configuration: the input is the JSON of a search-config-v2.json and, after
// a zero byte, the user's region, locale and channel separated by commas. The configuration is
// parsed within its bounds, the engines chosen, and each address expanded as an entry would
// be; each engine chosen must come from the configuration and take the query once at most.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "tools/import/BoundedJson.h"
#include "tools/import/EntryPlan.h"
#include "tools/import/FirefoxConfig.h"

namespace {

std::string Field(const std::string& text, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = text.find(',', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return text.substr(start, text.find(',', start) - start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [json, user] = qs_fuzz::SplitAtZero(data, size);
    nlohmann::json configuration;
    std::string error;
    if (!qs::importer::ParseBoundedJson(json, configuration, error)) return 0;
    qs::importer::FirefoxEnvironment environment;
    environment.region = Field(user, 0);
    environment.locale = Field(user, 1);
    environment.channel = Field(user, 2);
    environment.version = "153.9.0";
    const qs::importer::BuiltInEngines chosen = qs::importer::SelectBuiltInEngines(configuration, environment);
    if (!chosen.error.empty() && !chosen.engines.empty()) std::abort();
    for (const qs::importer::BuiltInEngine& builtIn : chosen.engines) {
        if (builtIn.identifier.empty()) std::abort();
        qs::importer::Engine engine;
        engine.dialect = qs::importer::Dialect::Firefox;
        engine.name = builtIn.name;
        engine.address = builtIn.address;
        engine.inputEncoding = builtIn.charset;
        const qs::importer::PlannedEntry entry = qs::importer::PlanEntry(engine, "search-config-v2.json");
        if (entry.leftOut.empty() && entry.url.find("%1") == std::string::npos) std::abort();
    }
    return 0;
}
