// Address templates of every kind of source into the plug-in's addresses: a table of
// templates with the address each gives, and of those left out with their reason.
#include <gtest/gtest.h>

#include "tools/import/Placeholders.h"

namespace qs::importer {
namespace {

// One row of the table: the engine's dialect, its template and its declared input encoding, and
// either the exact address the expansion must give or, when works is false, a piece of text the
// problem must contain.
struct Case {
    Dialect dialect;
    const char* address;
    const char* encoding;
    const char* expected;  // the address, or a part of the problem
    bool works;
};

// Sets only dialect, address and inputEncoding on a fresh Engine, so each row's result depends on
// these three fields alone.
Engine Make(const Case& c) {
    Engine engine;
    engine.dialect = c.dialect;
    engine.address = c.address;
    engine.inputEncoding = c.encoding;
    return engine;
}

// The working rows show that {searchTerms} becomes %1. An optional placeholder, one ending in "?",
// is dropped with its whole parameter wherever it stands in the query, but inside a path only the
// placeholder goes. {startIndex} gives 1 and {language} gives *, and both encodings take the
// engine's input encoding. Non-ASCII characters in the path are percent-encoded as UTF-8 bytes,
// and a fragment is kept. In the Chromium rows, {google:baseURL} gives the Google address, and the
// other google: placeholders give nothing.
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
    // A working row must have an empty problem and the exact address. A refused row must have its
    // text inside the problem and an empty address, so a refusal never yields part of an address.
    // Each message carries the template, so a failure names its row.
    for (const Case& c : cases) {
        const ExpandedAddress result = ExpandPlaceholders(Make(c));
        if (c.works) {
            EXPECT_EQ(result.problem, "") << c.address;
            EXPECT_EQ(result.address, c.expected) << c.address;
        } else {
            // A substring is matched rather than the whole problem, so the wording around the
            // quoted placeholder or count can change without breaking the table.
            EXPECT_NE(result.problem.find(c.expected), std::string::npos) << c.address << ": " << result.problem;
            EXPECT_EQ(result.address, "") << c.address;
        }
    }
}

// Parameter names and values are encoded as a browser encodes them into an address, except what
// is encoded already and the placeholders, which the expansion fills afterwards.
TEST(Placeholders, EncodesEachParameterOnce) {
    // Each row gives the address before one call to AddTemplateParameter, the name and value
    // added, and the whole address after it.
    const struct {
        const char* start;
        const char* name;
        const char* value;
        const char* expected;
    } table[] = {
        {"https://a.example/s", "q", "{searchTerms}", "https://a.example/s?q={searchTerms}"},
        {"https://a.example/s?q={searchTerms}", "t", "a&b=c#d e", "https://a.example/s?q={searchTerms}&t=a%26b%3Dc%23d%20e"},
        {"https://a.example/s", "t", "caf\xC3\xA9 50%", "https://a.example/s?t=caf%C3%A9%2050%25"},
        {"https://a.example/s", "t", "a%26b%2", "https://a.example/s?t=a%26b%252"},
        {"https://a.example/s", "t", "a+b", "https://a.example/s?t=a+b"},
        {"https://a.example/s", "a b", "x-{inputEncoding}&", "https://a.example/s?a%20b=x-{inputEncoding}%26"},
        {"https://a.example/s", "q", "{unclosed", "https://a.example/s?q={unclosed"},
        {"https://a.example/{x?y}", "q", "1", "https://a.example/{x?y}?q=1"},
    };
    // The rows show that the first parameter is joined with "?" and later ones with "&". Reserved
    // characters and spaces in names and values are percent-encoded. A "%" that already starts a
    // valid escape such as %26 is kept, while an incomplete "%2" becomes "%252". "+" stays as it
    // is. A brace placeholder is kept whole, and so is an unclosed brace. A "?" inside braces in
    // the start address does not count as the start of the query, so the new parameter still gets
    // "?".
    for (const auto& row : table) {
        std::string address = row.start;
        AddTemplateParameter(address, row.name, row.value);
        EXPECT_EQ(address, row.expected) << row.name << "=" << row.value;
    }
    // A value filled in by the expansion is encoded too.
    Engine engine;
    // The encoding holds "&". It must come out as %26, so that it cannot start a parameter of its
    // own after the expansion.
    engine.address = "https://a.example/?q={searchTerms}&ie={inputEncoding}";
    engine.inputEncoding = "x&y";
    EXPECT_EQ(ExpandPlaceholders(engine).address, "https://a.example/?q=%1&ie=x%26y");
}

}  // namespace
}  // namespace qs::importer
