// Chromium's "Web Data": an SQLite database whose keywords table holds the search engines.
// The database is read from a copy in memory (sqlite3_deserialize), read-only: a running
// browser's lock is never met, let alone waited for, and its file is never written.
#include <sqlite3.h>

#include <cstring>
#include <map>
#include <memory>

#include "tools/import/Sources.h"

namespace qs::importer {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
struct FinishStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

std::string Column(sqlite3_stmt* statement, const std::map<std::string, int>& columns, const char* name) {
    const auto found = columns.find(name);
    if (found == columns.end()) return {};
    const unsigned char* text = sqlite3_column_text(statement, found->second);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The first of Chromium's ";"-separated input encodings.
std::string FirstEncoding(const std::string& list) { return list.substr(0, list.find(';')); }

}  // namespace

SourceFile ReadWebData(const std::string& path, const std::string& bytes) {
    SourceFile source;
    source.path = path;
    source.kind = "Chromium Web Data";
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(opened);
        source.error = "SQLite cannot open a database in memory";
        return source;
    }
    std::unique_ptr<sqlite3, CloseDatabase> database(opened);
    // SQLite reads the copy in place: it must outlive the database, which it does here.
    std::string copy = bytes;
    // A database in write-ahead-log mode (bytes 18 and 19 are 2) is read as a rollback one:
    // only the main file's pages, as a copy without its log always is.
    if (copy.size() > 19 && copy[18] == 2 && copy[19] == 2) copy[18] = copy[19] = 1;
    if (sqlite3_deserialize(database.get(), "main", reinterpret_cast<unsigned char*>(copy.data()),
                            static_cast<sqlite3_int64>(copy.size()), static_cast<sqlite3_int64>(copy.size()),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        source.error = std::string("not an SQLite database: ") + sqlite3_errmsg(database.get());
        return source;
    }
    sqlite3_stmt* prepared = nullptr;
    const int status = sqlite3_prepare_v2(database.get(), "SELECT * FROM keywords ORDER BY id", -1, &prepared, nullptr);
    std::unique_ptr<sqlite3_stmt, FinishStatement> statement(prepared);
    if (status != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(database.get());
        if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT)
            source.error = "not an SQLite database (" + message + ")";
        else if (message.find("no such table") != std::string::npos)
            source.error = "an SQLite database without a keywords table: not a Chromium browser's Web Data";
        else
            source.error = "its keywords table cannot be read: " + message;
        return source;
    }
    std::map<std::string, int> columns;
    for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) columns[sqlite3_column_name(statement.get(), i)] = i;
    for (const char* needed : {"short_name", "url"}) {
        if (!columns.count(needed)) {
            source.error = std::string("its keywords table has no column ") + needed + ": not a Chromium browser's Web Data";
            return source;
        }
    }
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        Engine engine;
        engine.dialect = Dialect::Chromium;
        engine.name = Column(statement.get(), columns, "short_name");
        engine.address = Column(statement.get(), columns, "url");
        engine.inputEncoding = FirstEncoding(Column(statement.get(), columns, "input_encodings"));
        const std::string keyword = Column(statement.get(), columns, "keyword");
        const std::string starterPack = Column(statement.get(), columns, "starter_pack_id");
        if (!starterPack.empty() && starterPack != "0") {
            engine.leftOut = "a starter-pack row of the browser (" + keyword + "), which searches the browser itself";
            engine.chosen = false;
        }
        else if (!Column(statement.get(), columns, "search_url_post_params").empty())
            engine.leftOut = "it searches with POST only, and the plug-in opens addresses (GET)";
        source.engines.push_back(engine);
    }
    if (step != SQLITE_DONE) {
        source.engines.clear();
        source.error = std::string("its keywords table is damaged: ") + sqlite3_errmsg(database.get());
    }
    return source;
}

}  // namespace qs::importer
