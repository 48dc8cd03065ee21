// Address templates of every kind of source into the plug-in's addresses: a table of
// templates with the address each gives, and of those left out with their reason.
#include <gtest/gtest.h>

#include "tools/import/Placeholders.h"

namespace qs::importer {
namespace {

struct Case {
    Dialect dialect;
    const char* address;
    const char* encoding;
    const char* expected;  // the address, or a part of the problem
    bool works;
};

Engine Make(const Case& c) {
    Engine engine;
    engine.dialect = c.dialect;
    engine.address = c.address;
    engine.inputEncoding = c.encoding;
    return engine;
}

TEST(Placeholders, FillsOrRefusesEachTemplate) {
    const Case cases[] = {
        {Dialect::OpenSearch, "https://a.example/?q={searchTerms}", "", "https://a.example/?q=%1", true},
        {Dialect::OpenSearch, "https://a.example/?q={searchTerms}&p={startPage?}&n={count?}", "", "https://a.example/?q=%1", true},
        {Dialect::OpenSearch, "https://a.example/?p={startPage?}&q={searchTerms}", "", "https://a.example/?q=%1", true},
        {Dialect::OpenSearch, "https://a.example/?q={searchTerms}&s={startIndex}&l={language}", "", "https://a.example/?q=%1&s=1&l=*", true},
        {Dialect::OpenSearch, "https://a.example/?q={searchTerms}&ie={inputEncoding}&oe={outputEncoding}", "ISO-8859-1",
         "https://a.example/?q=%1&ie=ISO-8859-1&oe=ISO-8859-1", true},
        {Dialect::OpenSearch, "https://a.example/s/{searchTerms}/x{startPage?}", "", "https://a.example/s/%1/x", true},
        {Dialect::OpenSearch, "https://a.example/Spécial?q={searchTerms}", "", "https://a.example/Sp%C3%A9cial?q=%1", true},
        {Dialect::OpenSearch, "https://a.example/?q={searchTerms}#top", "", "https://a.example/?q=%1#top", true},
        {Dialect::Chromium,
         "{google:baseURL}search?q={searchTerms}&{google:RLZ}{google:originalQueryForSuggestion}ie={inputEncoding}", "UTF-8",
         "https://www.google.com/search?q=%1&ie=UTF-8", true},
        {Dialect::Chromium, "https://y.example/search{google:pathWildcard}?ei={inputEncoding}&p={searchTerms}", "UTF-8",
         "https://y.example/search?ei=UTF-8&p=%1", true},
        {Dialect::Chromium, "https://c.example/?q={searchTerms}&client={google:searchClient}", "", "https://c.example/?q=%1", true},
        {Dialect::Firefox, "https://f.example/?q={searchTerms}", "", "https://f.example/?q=%1", true},
        // Left out.
        {Dialect::OpenSearch, "https://a.example/?bbox={geo:box}&q={searchTerms}", "", "placeholder {geo:box}", false},
        {Dialect::OpenSearch, "https://a.example/?n={count}&q={searchTerms}", "", "placeholder {count}", false},
        {Dialect::Firefox, "https://a.example/?q={google:baseURL}{searchTerms}", "", "placeholder {google:baseURL}", false},
        {Dialect::OpenSearch, "https://a.example/", "", "no {searchTerms}", false},
        {Dialect::OpenSearch, "https://a.example/?q={searchTerms}&r={searchTerms}", "", "2 times", false},
        {Dialect::OpenSearch, "https://a.example/?x=%12&q={searchTerms}", "", "before the query's place", false},
    };
    for (const Case& c : cases) {
        const ExpandedAddress result = ExpandPlaceholders(Make(c));
        if (c.works) {
            EXPECT_EQ(result.problem, "") << c.address;
            EXPECT_EQ(result.address, c.expected) << c.address;
        } else {
            EXPECT_NE(result.problem.find(c.expected), std::string::npos) << c.address << ": " << result.problem;
            EXPECT_EQ(result.address, "") << c.address;
        }
    }
}

}  // namespace
}  // namespace qs::importer
