// Reading a Chromium Web Data whose keywords table holds 10,000 engines (the fresh profile's
// file with rows added as the browser adds a site's search), through the whole reader: the
// copy opened in memory, quick_check, the rows, the set-aside ones taken out.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tools/import/Sources.h"

namespace {

// Rows added to the keywords table; also the item count per iteration.
constexpr int kEngines = 10000;

std::string LargeWebData() {
    std::ifstream in(std::string(QS_SOURCE_DIR) + "/tests/data/import/browsers/chromium-Web-Data", std::ios::binary);
    std::ostringstream fresh;
    fresh << in.rdbuf();
    const std::string bytes = fresh.str();
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    // The buffer comes from sqlite3_malloc64 because SQLITE_DESERIALIZE_FREEONCLOSE makes SQLite
    // free it at close; RESIZEABLE lets the inserts grow the database past the file's size.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), copy);
    sqlite3_deserialize(database, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                        static_cast<sqlite3_int64>(bytes.size()), SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    // One transaction with an in-memory journal, so the 10,000 inserts commit once.
    sqlite3_exec(database, "PRAGMA journal_mode=MEMORY; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // ?1 is the site name, used for short_name, keyword and url; ?2 is the row index, so
    // safe_for_autoreplace alternates 0 and 1 and is_active cycles 0, 1, 2; row 4 gets
    // safe_for_autoreplace 0, sync_guid guid-4, is_active 1.
    sqlite3_prepare_v2(database,
                       "INSERT INTO keywords (short_name, keyword, favicon_url, url, safe_for_autoreplace, "
                       "input_encodings, prepopulate_id, sync_guid, is_active) VALUES (?1, ?1, '', "
                       "'https://' || ?1 || '/search?q={searchTerms}', ?2 % 2, 'UTF-8', 0, 'guid-' || ?2, ?2 % 3)",
                       -1, &insert, nullptr);
    for (int i = 0; i < kEngines; ++i) {
        const std::string site = "site" + std::to_string(i) + ".example.org";
        // SQLITE_TRANSIENT makes SQLite copy the text, since site ends with this iteration.
        sqlite3_bind_text(insert, 1, site.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, i);
        sqlite3_step(insert);
        // Reset lets the same prepared statement insert the next row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_int64 size = 0;
    // The serialized copy is allocated by SQLite and must be released with sqlite3_free once
    // copied into the string.
    unsigned char* out = sqlite3_serialize(database, "main", &size, 0);
    std::string large(reinterpret_cast<const char*>(out), static_cast<std::size_t>(size));
    sqlite3_free(out);
    sqlite3_close(database);
    return large;
}

void BM_WebData10000Engines(benchmark::State& state) {
    // Built once and shared by every run, so building the database stays out of the timing.
    static const std::string bytes = LargeWebData();
    std::size_t offered = 0;
    for (auto _ : state) {
        qs::importer::SourceFile file = qs::importer::ReadWebData("bench/Web Data", bytes);
        qs::importer::SetAsideUnoffered(file, "--with-inactive");
        offered = file.engines.size();
        benchmark::DoNotOptimize(offered);
    }
    state.SetLabel(std::to_string(bytes.size() / 1024) + " KiB, " + std::to_string(offered) + " engines offered");
    // Items count the rows added, not the engines left offered.
    state.SetItemsProcessed(state.iterations() * kEngines);
}
BENCHMARK(BM_WebData10000Engines)->Unit(benchmark::kMillisecond);

}  // namespace
