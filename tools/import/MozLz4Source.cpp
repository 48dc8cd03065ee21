// Firefox's search settings, search.json.mozlz4: Mozilla's LZ4 frame ("mozLz40\0", the
// decompressed size as 4 bytes little-endian, one LZ4 block) around JSON. The engines a user
// added carry their addresses; the built-in ones and those of a policy do not.
#include <lz4.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>

#include "tools/import/Sources.h"

namespace qs::importer {

namespace {

constexpr char Magic[] = "mozLz40";  // and its terminating zero: 8 bytes
constexpr std::size_t HeaderSize = 12;
// Search settings are a few hundred kilobytes at most.
constexpr std::uint32_t LargestSettings = 64u * 1024 * 1024;
// The versions of the settings' layout this reader knows (Firefox 153 ESR writes 14; the
// versions differ in what they add, not in where an engine keeps its address).
constexpr long OldestVersion = 1, NewestVersion = 14;

std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool Flag(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// The engine's results page among its addresses: type text/html (the default).
const nlohmann::json* ResultsUrl(const nlohmann::json& urls, bool& onlyPost) {
    onlyPost = false;
    if (!urls.is_array()) return nullptr;
    const nlohmann::json* post = nullptr;
    for (const nlohmann::json& url : urls) {
        if (!url.is_object()) continue;
        const std::string type = Text(url, "type");
        if (!type.empty() && type != "text/html") continue;
        const std::string method = Text(url, "method");
        if (!method.empty() && method != "GET" && method != "get") {
            post = &url;
            continue;
        }
        return &url;
    }
    onlyPost = post != nullptr;
    return nullptr;
}

std::string AddressOf(const nlohmann::json& url) {
    std::string address = Text(url, "template");
    const auto params = url.find("params");
    if (params == url.end() || !params->is_array()) return address;
    for (const nlohmann::json& param : *params) {
        if (!param.is_object()) continue;
        const std::string name = Text(param, "name");
        // Parameters with a condition or a purpose are the browser's own (telemetry codes).
        if (name.empty() || param.contains("condition") || param.contains("purpose")) continue;
        address += address.find('?') == std::string::npos ? '?' : '&';
        address += name + "=" + Text(param, "value");
    }
    return address;
}

Engine EngineFrom(const nlohmann::json& entry) {
    Engine engine;
    engine.dialect = Dialect::Firefox;
    engine.name = Text(entry, "_name");
    engine.inputEncoding = Text(entry, "_queryCharset");
    const std::string loadPath = Text(entry, "_loadPath");
    // Older versions mark a built-in engine _isAppProvided, version 14 _isConfigEngine.
    const bool builtIn = Flag(entry, "_isAppProvided") || Flag(entry, "_isConfigEngine") ||
                         loadPath.rfind("[app]", 0) == 0;
    if (loadPath.rfind("[policy]", 0) == 0) {
        engine.leftOut = "an engine of an enterprise policy: it comes from the policies.json of the Firefox "
                         "installation (its distribution folder, or /etc/firefox/policies/policies.json), which "
                         "holds its address, not the profile";
        return engine;
    }
    if (builtIn) {
        engine.leftOut = "one of Firefox's built-in engines, whose address lies in the installed Firefox's own "
                         "configuration, not in the profile: import the site's OpenSearch description instead";
        return engine;
    }
    bool onlyPost = false;
    const auto urls = entry.find("_urls");
    const nlohmann::json* url = urls != entry.end() ? ResultsUrl(*urls, onlyPost) : nullptr;
    if (onlyPost) engine.leftOut = "it searches with POST only, and the plug-in opens addresses (GET)";
    else if (!url) engine.leftOut = "the profile holds no address of a results page for it";
    else engine.address = AddressOf(*url);
    return engine;
}

}  // namespace

SourceFile ReadMozLz4(const std::string& path, const std::string& bytes) {
    SourceFile source;
    source.path = path;
    source.kind = "Firefox search.json.mozlz4";
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        source.error = "not a mozlz4 file: it does not begin with mozLz40 and a zero byte";
        return source;
    }
    const auto byte = [&bytes](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    const std::uint32_t size = byte(8) | byte(9) << 8 | byte(10) << 16 | byte(11) << 24;
    if (size > LargestSettings) {
        source.error = "its header announces " + std::to_string(size) + " bytes of settings, more than search settings hold";
        return source;
    }
    std::string json(size, '\0');
    const int written = LZ4_decompress_safe(bytes.data() + HeaderSize, json.data(),
                                            static_cast<int>(bytes.size() - HeaderSize), static_cast<int>(size));
    if (written != static_cast<int>(size)) {
        source.error = "its LZ4 block is truncated or damaged (" +
                       (written < 0 ? std::string("it does not decompress")
                                    : "it gives " + std::to_string(written) + " of the " + std::to_string(size) +
                                          " bytes its header announces") + ")";
        return source;
    }
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        source.error = "its content is not the JSON object of Firefox's search settings";
        return source;
    }
    const auto version = settings.find("version");
    if (version == settings.end() || !version->is_number_integer()) {
        source.error = "its search settings carry no version number";
        return source;
    }
    const long number = version->get<long>();
    if (number < OldestVersion || number > NewestVersion) {
        source.error = "its search settings are of version " + std::to_string(number) + ", and this importer reads versions " +
                       std::to_string(OldestVersion) + " to " + std::to_string(NewestVersion);
        return source;
    }
    const auto engines = settings.find("engines");
    if (engines == settings.end() || !engines->is_array()) {
        source.error = "its search settings have no list of engines";
        return source;
    }
    for (const nlohmann::json& entry : *engines)
        if (entry.is_object()) source.engines.push_back(EngineFrom(entry));
    return source;
}

SourceFile ReadSource(const std::string& path, const std::string& bytes) {
    if (bytes.rfind(std::string(Magic, sizeof Magic), 0) == 0) return ReadMozLz4(path, bytes);
    if (bytes.rfind("SQLite format 3", 0) == 0) return ReadWebData(path, bytes);
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    if (name == "Web Data") return ReadWebData(path, bytes);
    if (name.size() > 7 && name.compare(name.size() - 7, 7, ".mozlz4") == 0) return ReadMozLz4(path, bytes);
    return ReadOpenSearch(path, bytes);
}

}  // namespace qs::importer
