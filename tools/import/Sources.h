// The readers of the three kinds of source file. Each takes the file's bytes and gives its
// engines, or a one-line error saying what is wrong with the file; none writes anything.
#pragma once
#include <string>

#include "tools/import/Engine.h"

namespace qs::importer {

// An OpenSearch 1.1 description (<OpenSearchDescription>) or Mozilla's <SearchPlugin> with
// os:-prefixed elements.
SourceFile ReadOpenSearch(const std::string& path, const std::string& bytes);

// A Chromium-family browser's "Web Data" (SQLite), its keywords table. Read from a copy in
// memory: the browser's lock is never waited for, its file never written.
SourceFile ReadWebData(const std::string& path, const std::string& bytes);

// Firefox's search.json.mozlz4: "mozLz40\0", the size as 4 bytes little-endian, an LZ4 block
// holding the search settings as JSON.
SourceFile ReadMozLz4(const std::string& path, const std::string& bytes);

// The reader the file's first bytes call for.
SourceFile ReadSource(const std::string& path, const std::string& bytes);

}  // namespace qs::importer
