// The readers of the three kinds of source file. Each takes the file's bytes and gives its
// engines, or a one-line error saying what is wrong with the file; none writes anything.
#pragma once
#include <string>

#include "tools/import/Engine.h"

namespace qs::importer {

// An OpenSearch 1.1 description (<OpenSearchDescription>) or Mozilla's <SearchPlugin> with
// os:-prefixed elements.
SourceFile ReadOpenSearch(const std::string& path, const std::string& bytes);

// A Chromium-family browser's "Web Data" (SQLite), its keywords table. Read from a copy (with
// its write-ahead log, when it has one beside it): the browser's lock is never waited for, its
// file never written. The engine the profile's Preferences name as the default comes first;
// the profile's name (Local State) goes into the kind.
SourceFile ReadWebData(const std::string& path, const std::string& bytes);

// What one statement on a Web Data may spend before it is stopped, and the reason says so.
struct WebDataBounds {
    static constexpr int StepsPerCall = 1000;  // SQLite's steps between two counts
    long long steps = 200000000;
    long long memory = 64ll * 1024 * 1024;  // bytes of SQLite's heap
};
SourceFile ReadWebData(const std::string& path, const std::string& bytes, const WebDataBounds& bounds);

// Takes out the engines a browser holds but does not offer (Engine::setAside), naming them
// with their count in one remark.
void SetAsideUnoffered(SourceFile& file, const std::string& option);

// What a reader takes from the command line beyond the file.
struct SourceOptions {
    // The Firefox installation whose built-in engines a profile's search settings name, for a
    // profile copied from another machine; empty: the profile's own, else the usual places.
    std::string firefoxInstallation;
};

// Firefox's search.json.mozlz4: "mozLz40\0", the size as 4 bytes little-endian, an LZ4 block
// holding the search settings as JSON. Its built-in engines are read from the installation,
// with the profile's locale and region from the folder beside it.
SourceFile ReadMozLz4(const std::string& path, const std::string& bytes, const SourceOptions& options = {});

// The reader the file's first bytes call for.
SourceFile ReadSource(const std::string& path, const std::string& bytes, const SourceOptions& options = {});

}  // namespace qs::importer
