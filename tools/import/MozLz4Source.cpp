// Firefox's search settings, search.json.mozlz4: Mozilla's LZ4 frame ("mozLz40\0", the
// decompressed size as 4 bytes little-endian, one LZ4 block) around JSON. The engines a user
// added carry their addresses; the built-in ones are read from the installation's search
// configuration, those of a policy from its policies.json.
#include <lz4.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "tools/import/BoundedJson.h"
#include "tools/import/FirefoxConfig.h"
#include "tools/import/FirefoxInstallation.h"
#include "tools/import/Placeholders.h"
#include "tools/import/Sources.h"

namespace qs::importer {

namespace {

// sizeof Magic is 8, counting the terminator, so both the memcmp below and the prefix test in
// ReadSource require the zero byte.
constexpr char Magic[] = "mozLz40";  // and its terminating zero: 8 bytes
// The header is the 8 bytes of Magic plus 4 bytes of decompressed size; the LZ4 block starts at
// byte 12.
constexpr std::size_t HeaderSize = 12;
// Search settings are a few hundred kilobytes at most; the size is checked as the header
// declares it, before anything is expanded.
constexpr std::uint32_t LargestSettings = 8u * 1024 * 1024;
// The versions of the settings' layout this reader knows (Firefox 153 ESR writes 14; the
// versions differ in what they add, not in where an engine keeps its address).
constexpr long OldestVersion = 1, NewestVersion = 14;

// Empty when the key is missing or its value is not a string. A number stored under the key
// therefore reads the same as an absent one.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Only a JSON boolean true counts; the string "true" or the number 1 gives false.
bool Flag(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// The engine's results page among its addresses: type text/html (the default).
const nlohmann::json* ResultsUrl(const nlohmann::json& urls, bool& onlyPost) {
    // The first entry whose type is absent or "text/html" and whose method is absent, "GET" or
    // "get" wins. onlyPost is true only when no such entry exists but an html entry with another
    // method does. For example, [{"type":"application/x-suggestions+json"}, {"method":"POST"}]
    // gives nullptr with onlyPost true.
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

// Starts from the template and adds each named parameter through AddTemplateParameter. If params
// is missing or not an array, the template is returned as it is.
std::string AddressOf(const nlohmann::json& url) {
    std::string address = Text(url, "template");
    const auto params = url.find("params");
    if (params == url.end() || !params->is_array()) return address;
    for (const nlohmann::json& param : *params) {
        if (!param.is_object()) continue;
        const std::string name = Text(param, "name");
        // Parameters with a condition or a purpose are the browser's own (telemetry codes).
        if (name.empty() || param.contains("condition") || param.contains("purpose")) continue;
        AddTemplateParameter(address, name, Text(param, "value"));
    }
    return address;
}

// One message shared by user, built-in and policy engines whose results page needs POST.
constexpr const char* PostOnly = "it searches with POST only, and the plug-in opens addresses (GET)";

// An engine the user added: its addresses are in the settings.
Engine UserEngine(const nlohmann::json& entry) {
    Engine engine;
    engine.dialect = Dialect::Firefox;
    engine.name = Text(entry, "_name");
    // Firefox names it queryCharset; early versions _queryCharset.
    engine.inputEncoding = Text(entry, "queryCharset");
    if (engine.inputEncoding.empty()) engine.inputEncoding = Text(entry, "_queryCharset");
    bool onlyPost = false;
    const auto urls = entry.find("_urls");
    const nlohmann::json* url = urls != entry.end() ? ResultsUrl(*urls, onlyPost) : nullptr;
    // A POST-only results page is reported first; the "no address" reason applies only when no
    // html entry was found at all.
    if (onlyPost) engine.leftOut = PostOnly;
    else if (!url) engine.leftOut = "the profile holds no address of a results page for it";
    else engine.address = AddressOf(*url);
    return engine;
}

enum class Origin { User, BuiltIn, Policy };

// The policy prefix is tested first, so an engine with a "[policy]" load path counts as a policy
// engine even if it also carries a built-in flag. rfind(x, 0) == 0 is a prefix test.
Origin OriginOf(const nlohmann::json& entry) {
    const std::string loadPath = Text(entry, "_loadPath");
    if (loadPath.rfind("[policy]", 0) == 0) return Origin::Policy;
    // Older versions mark a built-in engine _isAppProvided, version 14 _isConfigEngine.
    if (Flag(entry, "_isAppProvided") || Flag(entry, "_isConfigEngine") || loadPath.rfind("[app]", 0) == 0)
        return Origin::BuiltIn;
    return Origin::User;
}

// An engine as the account shows it, with what places it in Firefox's list.
struct Listed {
    // order and orderHint exist only for Sort. id is later replaced, for a built-in engine found
    // in the configuration, by the configuration's identifier, so it can match defaultEngineId.
    Engine engine;
    std::string id;
    long order = 0;  // the user's order (_metaData.order); 0: none
    std::size_t orderHint = 0;  // its rank in the configuration's order; 0: none
};

// The profile's search settings with the installation: every engine Firefox shows, in its order.
class ProfileEngines {
public:
    // settings_ and options_ are references, so both must outlive the object; ReadMozLz4 uses it
    // as a temporary within a single expression. folder_ is the folder holding the settings file,
    // which is given to ReadProfileFacts.
    ProfileEngines(const std::string& path, const nlohmann::json& settings, const SourceOptions& options)
        : settings_(settings), options_(options), folder_(std::filesystem::u8path(path).parent_path().u8string()) {}

    // The installation is loaded only when some engine is built-in or from a policy. A profile
    // holding only engines the user added is therefore read without one, and builtIns_ and present
    // stay empty.
    std::vector<Engine> Engines(std::vector<std::string>& remarks) {
        const nlohmann::json& engines = settings_["engines"];
        bool needsInstallation = false;
        for (const nlohmann::json& entry : engines)
            needsInstallation = needsInstallation || (entry.is_object() && OriginOf(entry) != Origin::User);
        if (needsInstallation) Load();
        std::vector<Listed> listed;
        std::vector<bool> present(builtIns_.engines.size(), false);
        for (const nlohmann::json& entry : engines) {
            if (!entry.is_object()) continue;
            Listed item;
            item.id = Text(entry, "id");
            const auto meta = entry.find("_metaData");
            if (meta != entry.end() && meta->is_object()) {
                const auto order = meta->find("order");
                // Only an integer order is taken; anything else leaves 0, which Sort treats as
                // having no saved place.
                if (order != meta->end() && order->is_number_integer()) item.order = order->get<long>();
            }
            const bool hidden = meta != entry.end() && meta->is_object() && Flag(*meta, "hidden");
            switch (OriginOf(entry)) {
            case Origin::User:
                item.engine = UserEngine(entry);
                break;
            case Origin::Policy:
                item.engine = PolicyEngineOf(entry);
                break;
            case Origin::BuiltIn: {
                // The configuration is searched by the settings' id, or by _name when the id is
                // empty.
                const std::string identifier = item.id.empty() ? Text(entry, "_name") : item.id;
                const std::size_t rank = BuiltInRank(identifier);
                // One the configuration no longer gives this environment: Firefox drops it.
                if (installationError_.empty() && rank == SIZE_MAX) continue;
                item.engine = BuiltInEngineOf(entry, rank);
                if (rank != SIZE_MAX) {
                    // present marks the configuration's engines already in the settings, so the
                    // loop below adds only the missing ones.
                    present[rank] = true;
                    item.orderHint = builtIns_.engines[rank].orderHint;
                    item.id = builtIns_.engines[rank].identifier;
                }
                break;
            }
            }
            // Hidden only sets a reason when there is none yet, so a POST-only or
            // missing-installation reason is the one shown.
            if (hidden && item.engine.leftOut.empty())
                item.engine.leftOut = "you removed it from Firefox's search engines";
            listed.push_back(std::move(item));
        }
        // The configuration's engines that the settings do not hold yet: Firefox adds them.
        for (std::size_t rank = 0; rank < present.size(); ++rank) {
            if (present[rank]) continue;
            Listed item;
            item.id = builtIns_.engines[rank].identifier;
            item.orderHint = builtIns_.engines[rank].orderHint;
            item.engine = BuiltInEngineOf(nlohmann::json::object({{"_name", builtIns_.engines[rank].name}}), rank);
            listed.push_back(std::move(item));
        }
        Sort(listed);
        // partnerParameters_ is set by BuiltInEngineOf, so the remark is added once, after every
        // engine has been built.
        if (partnerParameters_)
            remarks.push_back("the parameters of Firefox's built-in engines that carry its partner code are left out: they "
                            "identify Firefox's own searches to the engine, not another program's");
        std::vector<Engine> result;
        for (Listed& item : listed) result.push_back(std::move(item.engine));
        return result;
    }

private:
    // Each failure stores its reason in installationError_ and leaves builtIns_ empty. Locale and
    // region come from the settings' metaData first, then from the profile's facts, and the locale
    // falls back to en-US when both are empty.
    void Load() {
        const FirefoxProfileFacts facts = ReadProfileFacts(folder_);
        installation_ = FindFirefoxInstallation(facts, options_.firefoxInstallation);
        if (installation_.folder.empty()) {
            installationError_ = "no Firefox installation found (looked in " + installation_.looked +
                                 "); name the one the profile belongs to with --firefox-installation";
            return;
        }
        if (!installation_.error.empty()) {
            installationError_ = installation_.error;
            return;
        }
        const auto meta = settings_.find("metaData");
        const nlohmann::json empty = nlohmann::json::object();
        const nlohmann::json& metaData = meta != settings_.end() && meta->is_object() ? *meta : empty;
        FirefoxEnvironment environment;
        environment.locale = Text(metaData, "locale").empty() ? facts.locale : Text(metaData, "locale");
        environment.region = Text(metaData, "region").empty() ? facts.region : Text(metaData, "region");
        if (environment.locale.empty()) environment.locale = "en-US";
        environment.channel = Text(metaData, "channel");
        environment.distribution = Text(metaData, "distroID");
        environment.experiment = Text(metaData, "experiment");
        environment.version = facts.version;
        builtIns_ = SelectBuiltInEngines(installation_.configuration, environment);
        if (!builtIns_.error.empty())
            installationError_ = installation_.folder + "'s search configuration: " + builtIns_.error;
    }

    // A linear search that returns SIZE_MAX when nothing matches, which is always the case when
    // builtIns_ is empty.
    std::size_t BuiltInRank(const std::string& identifier) const {
        for (std::size_t i = 0; i < builtIns_.engines.size(); ++i)
            if (builtIns_.engines[i].identifier == identifier) return i;
        return SIZE_MAX;
    }

    // Engines only reaches here with SIZE_MAX when installationError_ is non-empty, so the message
    // always carries a reason. The name in the settings takes precedence over the configuration's.
    Engine BuiltInEngineOf(const nlohmann::json& entry, std::size_t rank) {
        Engine engine;
        engine.dialect = Dialect::Firefox;
        engine.name = Text(entry, "_name");
        if (rank == SIZE_MAX) {
            engine.leftOut = "one of Firefox's built-in engines, whose address is in the Firefox installation: " + installationError_;
            return engine;
        }
        const BuiltInEngine& builtIn = builtIns_.engines[rank];
        if (engine.name.empty()) engine.name = builtIn.name;
        engine.inputEncoding = builtIn.charset;
        if (builtIn.method != "GET" && builtIn.method != "get") {
            engine.leftOut = PostOnly;
            return engine;
        }
        engine.address = builtIn.address;
        // The flag is set only by engines that receive an address, and once set it stays set for
        // the remaining engines.
        partnerParameters_ = partnerParameters_ || builtIn.partnerParameters;
        return engine;
    }

    // Policy engines are matched by name alone. The left-out reason lists every file that was
    // looked in, followed by any errors from reading them, or "no installation" when there is
    // neither.
    Engine PolicyEngineOf(const nlohmann::json& entry) {
        Engine engine;
        engine.dialect = Dialect::Firefox;
        engine.name = Text(entry, "_name");
        const auto found = installation_.policies.find(engine.name);
        if (found == installation_.policies.end()) {
            std::string looked = installation_.folder.empty() ? std::string() : installation_.folder + "/distribution/policies.json";
            for (const std::string& file : SystemPolicyFiles()) looked += (looked.empty() ? "" : ", ") + file;
            for (const std::string& error : installation_.policyErrors) looked += "; " + error;
            engine.leftOut = "an engine of an enterprise policy, and no policy file holds it (looked in " +
                             (looked.empty() ? std::string("no installation") : looked) + ")";
            return engine;
        }
        engine.inputEncoding = found->second.encoding;
        if (found->second.method != "GET" && found->second.method != "get") engine.leftOut = PostOnly;
        else engine.address = found->second.address;
        return engine;
    }

    // The default first; then the user's order, or Firefox's.
    void Sort(std::vector<Listed>& listed) const {
        // The default is the settings' defaultEngineId, or the configuration's default when that
        // is empty. stable_sort keeps the settings' order among engines that compare equal.
        const auto meta = settings_.find("metaData");
        const bool saved = meta != settings_.end() && meta->is_object() && Flag(*meta, "useSavedOrder");
        std::string defaultId = meta != settings_.end() && meta->is_object() ? Text(*meta, "defaultEngineId") : std::string();
        if (defaultId.empty()) defaultId = builtIns_.defaultIdentifier;
        const auto firefoxOrder = [](const Listed& a, const Listed& b) {
            return FirefoxOrderBefore(a.orderHint, a.engine.name, b.orderHint, b.engine.name);
        };
        std::stable_sort(listed.begin(), listed.end(), [&](const Listed& a, const Listed& b) {
            const bool aDefault = !defaultId.empty() && a.id == defaultId, bDefault = !defaultId.empty() && b.id == defaultId;
            if (aDefault != bDefault) return aDefault;
            if (saved) {
                // With useSavedOrder, engines with a positive order come before those without, in
                // ascending order, and ties fall back to Firefox's order. For example, saved
                // orders 2, 0, 1 sort as 1, 2, then 0.
                if ((a.order > 0) != (b.order > 0)) return a.order > 0;
                if (a.order != b.order) return a.order < b.order;
                return firefoxOrder(a, b);
            }
            return firefoxOrder(a, b);
        });
    }

    const nlohmann::json& settings_;
    const SourceOptions& options_;
    std::string folder_;
    FirefoxInstallation installation_;
    BuiltInEngines builtIns_;
    std::string installationError_;
    bool partnerParameters_ = false;
};

}  // namespace

// The checks run in order: magic, declared size, exact decompression, JSON, object, version,
// engine list. Each failure returns a SourceFile with error set and no engines.
SourceFile ReadMozLz4(const std::string& path, const std::string& bytes, const SourceOptions& options) {
    SourceFile source;
    source.path = path;
    source.kind = "Firefox search.json.mozlz4";
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        source.error = "not a mozlz4 file: it does not begin with mozLz40 and a zero byte";
        return source;
    }
    const auto byte = [&bytes](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    // The four size bytes are little-endian: 00 10 00 00 gives 4096.
    const std::uint32_t size = byte(8) | byte(9) << 8 | byte(10) << 16 | byte(11) << 24;
    // The size is checked before the buffer below is allocated, so a header cannot make the
    // importer reserve an arbitrary amount of memory.
    if (size > LargestSettings) {
        source.error = "its header announces " + std::to_string(size) + " bytes of settings, more than the " +
                       std::to_string(LargestSettings) + " this importer expands (search settings hold a few hundred kilobytes)";
        return source;
    }
    // The buffer is exactly the declared size, and LZ4_decompress_safe writes within it. A
    // negative result means the block does not decompress; a smaller one means it is truncated.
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
    nlohmann::json settings;
    std::string error;
    if (!ParseBoundedJson(json, settings, error)) {
        source.error = "its content is not Firefox's search settings: " + error;
        return source;
    }
    if (!settings.is_object()) {
        source.error = "its content is not the JSON object of Firefox's search settings";
        return source;
    }
    const auto version = settings.find("version");
    if (version == settings.end() || !version->is_number_integer()) {
        source.error = "its search settings carry no version number";
        return source;
    }
    const long number = version->get<long>();
    // Only versions 1 to 14 are read; 0, negative and newer versions are refused with the range
    // named.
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
    source.engines = ProfileEngines(path, settings, options).Engines(source.remarks);
    return source;
}

SourceFile ReadSource(const std::string& path, const std::string& bytes, const SourceOptions& options) {
    // Content is tested first, as the mozlz4 magic and then the SQLite header; after that the file
    // name "Web Data", then the .mozlz4 extension. Anything else is read as OpenSearch. A file
    // named x.mozlz4 without the magic still goes to ReadMozLz4, so its error says it is not
    // mozlz4 rather than not XML.
    if (bytes.rfind(std::string(Magic, sizeof Magic), 0) == 0) return ReadMozLz4(path, bytes, options);
    if (bytes.rfind("SQLite format 3", 0) == 0) return ReadWebData(path, bytes);
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    if (name == "Web Data") return ReadWebData(path, bytes);
    if (name.size() > 7 && name.compare(name.size() - 7, 7, ".mozlz4") == 0) return ReadMozLz4(path, bytes, options);
    return ReadOpenSearch(path, bytes);
}

}  // namespace qs::importer
