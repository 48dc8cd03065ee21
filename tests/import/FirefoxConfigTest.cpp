// Firefox's choice among its configuration's variants, its default and order, and the address
// built from a variant's parameters, on small configurations that each show one rule.
#include <gtest/gtest.h>

#include "tools/import/FirefoxConfig.h"

namespace qs::importer {
namespace {

using Json = nlohmann::json;

FirefoxEnvironment Environment(const std::string& region, const std::string& locale) {
    FirefoxEnvironment environment;
    environment.region = region;
    environment.locale = locale;
    environment.channel = "esr";
    environment.version = "153.9.0";
    return environment;
}

// One engine "e" whose variants carry their environment and a parameter naming the variant.
Json OneEngine(const Json& variants) {
    // The base address has no parameters of its own, so any "v=" in a built address comes from a
    // variant.
    Json engine = {{"recordType", "engine"},
                   {"identifier", "e"},
                   {"base", {{"name", "E"}, {"urls", {{"search", {{"base", "https://e.example/s"}, {"searchTermParamName", "q"}}}}}}},
                   {"variants", variants}};
    return Json{{"data", Json::array({engine})}};
}

// Each variant adds one parameter v holding its tag, so the address shows which variant built it.
Json Variant(const Json& environment, const std::string& tag) {
    return {{"environment", environment},
            {"urls", {{"search", {{"params", Json::array({{{"name", "v"}, {"value", tag}}})}}}}}};
}

// The tag of the variant chosen for the environment; "" when the engine is not shown.
std::string Chosen(const Json& variants, const FirefoxEnvironment& environment) {
    const BuiltInEngines result = SelectBuiltInEngines(OneEngine(variants), environment);
    EXPECT_EQ(result.error, "");
    // No engines means no variant matched and the engine is not shown.
    if (result.engines.empty()) return "";
    const std::string& address = result.engines[0].address;
    const auto at = address.find("v=");
    return at == std::string::npos ? "base" : address.substr(at + 2, address.find('&', at) - at - 2);
}

// A row's single variant shows only when every condition in its environment holds; region and
// locale lists are compared without regard to letter case, and excluded regions or locales
// override allRegionsAndLocales.
TEST(FirefoxConfig, ChoosesTheLastVariantWhoseEnvironmentMatches) {
    const struct {
        const char* what;
        Json environment;
        const char* region;
        const char* locale;
        bool shown;
    } table[] = {
        {"all regions and locales", {{"allRegionsAndLocales", true}}, "FR", "fr", true},
        {"no region nor locale: everywhere", Json::object(), "FR", "fr", true},
        {"its region, any locale", {{"regions", {"fr"}}}, "FR", "de", true},
        {"another region", {{"regions", {"de"}}}, "FR", "fr", false},
        {"its locale, any region", {{"locales", {"fr"}}}, "CA", "fr", true},
        {"region and locale both needed", {{"regions", {"ca"}}, {"locales", {"fr"}}}, "CA", "en-CA", false},
        {"region and locale both met", {{"regions", {"ca"}}, {"locales", {"fr"}}}, "CA", "fr", true},
        {"letter case ignored", {{"locales", {"EN-us"}}}, "US", "en-US", true},
        {"excluded region", {{"allRegionsAndLocales", true}, {"excludedRegions", {"fr"}}}, "FR", "fr", false},
        {"excluded locale", {{"allRegionsAndLocales", true}, {"excludedLocales", {"fr"}}}, "BE", "fr", false},
        {"another channel", {{"allRegionsAndLocales", true}, {"channels", {"nightly"}}}, "FR", "fr", false},
        {"its channel", {{"allRegionsAndLocales", true}, {"channels", {"esr"}}}, "FR", "fr", true},
        {"another application", {{"allRegionsAndLocales", true}, {"applications", {"firefox-android"}}}, "FR", "fr", false},
        {"a distribution's own", {{"allRegionsAndLocales", true}, {"distributions", {"acme"}}}, "FR", "fr", false},
        {"from a later version", {{"allRegionsAndLocales", true}, {"minVersion", "154.0"}}, "FR", "fr", false},
        {"from an earlier version", {{"allRegionsAndLocales", true}, {"minVersion", "128.0"}}, "FR", "fr", true},
        {"until an earlier version", {{"allRegionsAndLocales", true}, {"maxVersion", "153.8"}}, "FR", "fr", false},
        {"an experiment's", {{"allRegionsAndLocales", true}, {"experiment", "test"}}, "FR", "fr", false},
        {"a device's", {{"allRegionsAndLocales", true}, {"deviceType", {"tablet"}}}, "FR", "fr", false},
    };
    for (const auto& row : table) {
        EXPECT_EQ(Chosen(Json::array({Variant(row.environment, "x")}), Environment(row.region, row.locale)),
                  row.shown ? "x" : "")
            << row.what;
    }
    // All three match somewhere and the last matching one wins: DE with de picks "german", DE with
    // en-US falls back to "de", and AT with en-US matches only "world".
    const Json layered = Json::array({Variant({{"allRegionsAndLocales", true}}, "world"), Variant({{"regions", {"de"}}}, "de"),
                                      Variant({{"locales", {"de"}}}, "german")});
    EXPECT_EQ(Chosen(layered, Environment("DE", "de")), "german");
    EXPECT_EQ(Chosen(layered, Environment("DE", "en-US")), "de");
    EXPECT_EQ(Chosen(layered, Environment("AT", "en-US")), "world");
    // Optional engines are a mobile feature: Firefox on the desktop never shows them.
    Json optional = Variant({{"allRegionsAndLocales", true}}, "x");
    optional["optional"] = true;
    EXPECT_EQ(Chosen(Json::array({optional}), Environment("US", "en-US")), "");
}

TEST(FirefoxConfig, LaysTheMatchingSubVariantOverItsVariant) {
    Json variant = Variant({{"allRegionsAndLocales", true}}, "release");
    // On ESR the esr sub-variant matches and its tag is what the address shows; on release none
    // matches and the variant's own tag is used.
    variant["subVariants"] = Json::array({Variant({{"channels", {"esr"}}}, "esr"), Variant({{"channels", {"nightly"}}}, "nightly")});
    EXPECT_EQ(Chosen(Json::array({variant}), Environment("US", "en-US")), "esr");
    FirefoxEnvironment release = Environment("US", "en-US");
    release.channel = "release";
    EXPECT_EQ(Chosen(Json::array({variant}), release), "release");
}

TEST(FirefoxConfig, BuildsTheAddressWithoutFirefoxsOwnCodes) {
    // Only lang and form reach the address: client carries the partner code, and the
    // experimentConfig and enterpriseValue parameters are Firefox's own, so all three are dropped,
    // while {language} becomes the locale "fr".
    const Json params = Json::array({{{"name", "client"}, {"value", "{partnerCode}"}},
                                     {{"name", "channel"}, {"experimentConfig", "search_channel"}},
                                     {{"name", "channel"}, {"enterpriseValue", "entpr"}},
                                     {{"name", "lang"}, {"value", "{language}"}},
                                     {{"name", "form"}, {"value", "MOZ"}}});
    const Json config = {{"data", Json::array({{{"recordType", "engine"},
                                                {"identifier", "e"},
                                                {"base",
                                                 {{"name", "E"},
                                                  {"charset", "windows-1252"},
                                                  {"partnerCode", "firefox-b-d"},
                                                  {"urls", {{"search", {{"base", "https://e.example/s"}, {"params", params}, {"searchTermParamName", "q"}}}}}}},
                                                {"variants", Json::array({{{"environment", {{"allRegionsAndLocales", true}}}}})}}})}};
    const BuiltInEngines result = SelectBuiltInEngines(config, Environment("FR", "fr"));
    ASSERT_EQ(result.engines.size(), 1u);
    // The kept parameters keep their order, and q comes last with {searchTerms}.
    EXPECT_EQ(result.engines[0].address, "https://e.example/s?lang=fr&form=MOZ&q={searchTerms}");
    EXPECT_EQ(result.engines[0].charset, "windows-1252");
    // The flag is raised because parameters carrying Firefox's codes were dropped.
    EXPECT_TRUE(result.engines[0].partnerParameters);
}

TEST(FirefoxConfig, PutsTheDefaultFirstThenTheOrderThenNames) {
    const auto engine = [](const std::string& id, const std::string& name) {
        return Json{{"recordType", "engine"},
                    {"identifier", id},
                    {"base", {{"name", name}, {"urls", {{"search", {{"base", "https://" + id + ".example/"}, {"searchTermParamName", "q"}}}}}}},
                    {"variants", Json::array({{{"environment", {{"allRegionsAndLocales", true}}}}})}};
    };
    // The defaults record names mid everywhere and any engine matching "wiki*" in region de; the
    // orders record ranks zeta then alpha for locale de.
    const Json config = {
        {"data",
         Json::array({engine("zeta", "Zeta"), engine("alpha", "Alpha"), engine("wiki-de", "Wikipedia (de)"), engine("mid", "Mid"),
                      {{"recordType", "defaultEngines"},
                       {"globalDefault", "mid"},
                       {"specificDefaults", Json::array({{{"default", "wiki*"}, {"environment", {{"regions", {"de"}}}}}})}},
                      {{"recordType", "engineOrders"},
                       {"orders", Json::array({{{"environment", {{"locales", {"de"}}}}, {"order", {"zeta", "alpha"}}}})}}})}};
    const auto names = [&](const FirefoxEnvironment& environment) {
        std::string list;
        for (const BuiltInEngine& e : SelectBuiltInEngines(config, environment).engines) list += e.name + ";";
        return list;
    };
    // Each list is the default, then the matching order, then the rest by name. US: Mid, then
    // Alpha, Wikipedia (de), Zeta. DE with en-US: the wiki* default replaces mid, so Mid joins the
    // names. DE with de: the default, then Zeta and Alpha by the order, then Mid.
    EXPECT_EQ(names(Environment("US", "en-US")), "Mid;Alpha;Wikipedia (de);Zeta;");
    EXPECT_EQ(names(Environment("DE", "en-US")), "Wikipedia (de);Alpha;Mid;Zeta;");
    EXPECT_EQ(names(Environment("DE", "de")), "Wikipedia (de);Zeta;Alpha;Mid;");
}

// Text without a "data" array is an error; a data array holding a number and an engine record with
// no fields gives no engines.
TEST(FirefoxConfig, SaysWhenItIsNotAConfiguration) {
    for (const char* text : {"[]", "{}", "{\"data\": 3}"})
        EXPECT_NE(SelectBuiltInEngines(Json::parse(text), Environment("US", "en-US")).error, "") << text;
    EXPECT_TRUE(SelectBuiltInEngines(Json::parse("{\"data\": [1, {\"recordType\": \"engine\"}]}"), Environment("US", "en-US"))
                    .engines.empty());
}

}  // namespace
}  // namespace qs::importer
