// A search engine as a source describes it, before it becomes an entry: its name, its address
// template with the source's own placeholders, the encoding it takes its query in, and, when
// the source already shows that it cannot be imported, why.
#pragma once
#include <string>
#include <vector>

namespace qs::importer {

// Whose placeholders the template holds.
enum class Dialect { OpenSearch, Chromium, Firefox };

struct Engine {
    std::string name;           // UTF-8
    std::string address;        // UTF-8, the template with the source's placeholders
    std::string inputEncoding;  // as the source names it; empty: UTF-8
    Dialect dialect = Dialect::OpenSearch;
    // OpenSearch's first result and first page numbers, for {startIndex} and {startPage}.
    long indexOffset = 1;
    long pageOffset = 1;
    std::string leftOut;  // why it cannot be imported; empty when it may be
    // False for what the user never chose as a search (the browser's own pages, such as
    // Chromium's @bookmarks): left out without making the run fail.
    bool chosen = true;
    // Why the browser holds it without offering it (a site's search it added on its own, one
    // the user turned off): imported only when asked for.
    std::string setAside;
};

// One source file and what it holds; error: a one-line reason why it cannot be read at all.
struct SourceFile {
    std::string path;  // UTF-8
    std::string kind;  // "OpenSearch description", "Chromium Web Data", "Firefox search.json.mozlz4"
    std::vector<Engine> engines;
    std::vector<std::string> remarks;  // said once under its name in the account
    std::string error;
};

}  // namespace qs::importer
