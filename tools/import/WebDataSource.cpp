// Chromium's "Web Data": an SQLite database whose keywords table holds the search engines.
//
// The browser may be running, so its files are copied and the copy is read: a database of
// its own (rollback journal) from memory (sqlite3_deserialize), one in write-ahead-log mode
// with its log from a private folder, where SQLite opens both read-only. Either way no lock
// of the browser's is ever waited for and its files are never written.
//
// The file is data, not a program: no view or trigger of its schema runs (defensive mode,
// schema not trusted, views and triggers off, keywords must be a table), every statement
// stops after a bounded amount of work and of memory, temporary storage stays in memory,
// and the database is checked (quick_check) before a row is read.
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <utility>

#include "tools/import/FileBytes.h"
#include "tools/import/JsonPath.h"
#include "tools/import/PrivateFolder.h"
#include "tools/import/Sources.h"

namespace qs::importer {

namespace {

namespace fs = std::filesystem;

constexpr const char* Kind = "Chromium Web Data";
// The browser writes in short transactions; a journal still there after a few copies a
// moment apart is a write that does not end, or one left by a browser that stopped.
constexpr int CopyAttempts = 5;
constexpr unsigned PauseBetweenCopies = 200;  // milliseconds
// Settings files of a profile are tens of kilobytes.
constexpr std::uintmax_t LargestSettingsFile = 16u * 1024 * 1024;
constexpr std::uintmax_t LargestLog = 256u * 1024 * 1024;

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
struct FinishStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

// What one statement may spend: reading the keywords of 10,000 engines takes some 20 million
// of SQLite's steps, checking a 256 MiB database about as many per page checked; a query
// without end is stopped here.
struct Work {
    const WebDataBounds* bounds;
    long long callbacks = 0;
    bool stopped = false;
};

int CountWork(void* context) {
    Work& work = *static_cast<Work*>(context);
    if (++work.callbacks * WebDataBounds::StepsPerCall <= work.bounds->steps) return 0;
    work.stopped = true;
    return 1;
}

std::string Millions(long long count) {
    return count >= 1000000 ? std::to_string(count / 1000000) + " million" : std::to_string(count);
}

// SQLite enforces its heap bound only while it counts its memory, which a build may turn off
// by default (SQLITE_DEFAULT_MEMSTATUS=0): turned on before the first database opens.
void CountMemory() {
    static bool counted = false;
    if (counted) return;
    counted = true;
    if (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1) == SQLITE_MISUSE) {
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1);
    }
    sqlite3_initialize();
}

// SQLite's message, on one line: it may quote the file's own text (a token of a damaged
// schema), line breaks and other control characters included.
std::string Message(sqlite3* database) { return OneLine(sqlite3_errmsg(database)); }

// The bound on SQLite's memory is the process's: set for one reading, then put back.
class HeapBound {
public:
    explicit HeapBound(sqlite3_int64 bytes) : before_(sqlite3_hard_heap_limit64(bytes)) {}
    ~HeapBound() { sqlite3_hard_heap_limit64(before_); }
    HeapBound(const HeapBound&) = delete;
    HeapBound& operator=(const HeapBound&) = delete;

private:
    sqlite3_int64 before_;
};

// An open copy of the database with everything a query of the file's could do turned off,
// and what stopped a statement, for its message.
struct Reader {
    Database database;
    Work work;
    const WebDataBounds* bounds;

    // The reason a statement failed, naming the bound it met.
    std::string Failure(int status) const {
        if (work.stopped)
            return "stopped after " + Millions(bounds->steps) + " steps of SQLite's work, more than any browser's file needs";
        if (status == SQLITE_NOMEM)
            return "stopped at " +
                   (bounds->memory >= 1024 * 1024 ? std::to_string(bounds->memory / (1024 * 1024)) + " MiB"
                                                  : std::to_string(bounds->memory / 1024) + " KiB") +
                   " of SQLite's memory, more than any browser's file needs";
        if (status == SQLITE_NOTADB) return std::string("not an SQLite database (") + Message(database.get()) + ")";
        if (status == SQLITE_CORRUPT) return std::string("damaged: ") + Message(database.get());
        return Message(database.get());
    }
};

std::string Guard(sqlite3* database, Work& work) {
    int unused = 0;
    const std::pair<int, int> settings[] = {
        {SQLITE_DBCONFIG_DEFENSIVE, 1},       {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},  {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
        {SQLITE_DBCONFIG_ENABLE_QPSG, 0},
    };
    for (const auto& [option, value] : settings)
        if (sqlite3_db_config(database, option, value, &unused) != SQLITE_OK) return "SQLite refuses its defensive settings";
    sqlite3_limit(database, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, 16 * 1024 * 1024);
    sqlite3_progress_handler(database, WebDataBounds::StepsPerCall, CountWork, &work);
    for (const char* pragma : {"PRAGMA temp_store=MEMORY", "PRAGMA query_only=1", "PRAGMA mmap_size=0",
                               "PRAGMA cell_size_check=1"}) {
        if (sqlite3_exec(database, pragma, nullptr, nullptr, nullptr) != SQLITE_OK)
            return std::string("SQLite refuses ") + pragma + ": " + Message(database);
    }
    return {};
}

// The copy in memory, as a database of its own: its log, if any, is not read.
std::string OpenInMemory(Reader& reader, std::string& copy) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    reader.database.reset(opened);
    if (status != SQLITE_OK) return "SQLite cannot open a database in memory";
    // Bytes 18 and 19 at 2 ask for a log, which a database in memory cannot have.
    if (copy.size() > 19 && copy[18] == 2 && copy[19] == 2) copy[18] = copy[19] = 1;
    if (sqlite3_deserialize(opened, "main", reinterpret_cast<unsigned char*>(copy.data()),
                            static_cast<sqlite3_int64>(copy.size()), static_cast<sqlite3_int64>(copy.size()),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return std::string("not an SQLite database: ") + Message(opened);
    return Guard(opened, reader.work);
}

bool WriteCopy(const std::string& path, const std::string& bytes) {
    std::ofstream out(fs::u8path(path), std::ios::binary | std::ios::trunc);
    return out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush();
}

// The database and its log as files in the private folder, opened read-only there.
std::string OpenWithLog(Reader& reader, const PrivateFolder& folder, const std::string& main, const std::string& log) {
    if (folder.path().empty()) return folder.error();
    const std::string copy = folder.path() + "/Web Data";
    if (!WriteCopy(copy, main) || !WriteCopy(copy + "-wal", log)) return "cannot copy it into " + folder.path();
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    reader.database.reset(opened);
    if (status != SQLITE_OK) return std::string("SQLite cannot open its copy: ") + Message(opened);
    return Guard(opened, reader.work);
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A file cut short, which SQLite would read as pages ending in zeros: a database is whole
// pages, as many as its header counts when that count is valid (bytes 92-95 equal to 24-27).
std::string CutShort(const std::string& bytes) {
    static const char magic[] = "SQLite format 3";
    if (bytes.size() < 100 || std::memcmp(bytes.data(), magic, sizeof magic) != 0) return {};
    std::size_t pageSize = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return {};
    const std::string cut = "cut short: its " + std::to_string(bytes.size()) + " bytes ";
    if (bytes.size() % pageSize != 0)
        return cut + "are not a whole number of its " + std::to_string(pageSize) + "-byte pages";
    const std::uint64_t pages = BigEndian32(bytes, 28);
    if (pages != 0 && BigEndian32(bytes, 24) == BigEndian32(bytes, 92) && pages * pageSize > bytes.size())
        return cut + "hold " + std::to_string(bytes.size() / pageSize) + " of the " + std::to_string(pages) +
               " pages its header counts";
    return {};
}

bool Prepare(Reader& reader, const std::string& sql, Statement& statement, std::string& error) {
    sqlite3_stmt* prepared = nullptr;
    const int status = sqlite3_prepare_v2(reader.database.get(), sql.c_str(), -1, &prepared, nullptr);
    statement.reset(prepared);
    if (status == SQLITE_OK) return true;
    error = reader.Failure(status);
    return false;
}

// PRAGMA quick_check: the pages, their cells and the free list, without comparing indexes.
std::string Check(Reader& reader) {
    Statement statement;
    std::string error;
    if (!Prepare(reader, "PRAGMA quick_check(1)", statement, error)) return error;
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW) return reader.Failure(status);
    const unsigned char* verdict = sqlite3_column_text(statement.get(), 0);
    std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
    if (text == "ok") return {};
    // One line: SQLite heads its list with the database's name and puts each finding on a line.
    const std::string heading = "*** in database main ***";
    if (text.rfind(heading, 0) == 0) text.erase(0, heading.size());
    text = OneLine(text);
    text.erase(0, text.find_first_not_of(' '));
    return "damaged (SQLite's check: " + text + ")";
}

// The keywords table's columns, which grew over Chromium's versions; empty with error set
// when keywords is not a table.
std::vector<std::string> KeywordColumns(Reader& reader, std::string& error) {
    Statement statement;
    if (!Prepare(reader, "SELECT type FROM sqlite_schema WHERE name = 'keywords' COLLATE NOCASE", statement, error))
        return {};
    int status = sqlite3_step(statement.get());
    if (status == SQLITE_DONE) {
        error = "an SQLite database without a keywords table: not a Chromium browser's Web Data";
        return {};
    }
    if (status != SQLITE_ROW) {
        error = reader.Failure(status);
        return {};
    }
    const unsigned char* type = sqlite3_column_text(statement.get(), 0);
    const std::string kind = type ? reinterpret_cast<const char*>(type) : "";
    if (kind != "table") {
        error = "its keywords is " + (kind.empty() ? std::string("no table") : "a " + kind) +
                ", where a browser's Web Data has a table: it is not read";
        return {};
    }
    std::vector<std::string> columns;
    if (!Prepare(reader, "SELECT name FROM pragma_table_info('keywords')", statement, error)) return {};
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(statement.get(), 0);
        if (name) columns.emplace_back(reinterpret_cast<const char*>(name));
    }
    if (status != SQLITE_DONE) error = reader.Failure(status);
    return columns;
}

// The columns this reader uses, in this order; those an older table lacks read as empty.
constexpr const char* Wanted[] = {"short_name",     "url",           "input_encodings",      "keyword",
                                  "starter_pack_id", "search_url_post_params", "prepopulate_id", "safe_for_autoreplace",
                                  "is_active",      "created_by_policy", "sync_guid"};
enum Field { Name, Url, Encodings, Keyword, StarterPack, PostParams, Prepopulated, Replaceable, Active, Policy, Guid };

struct Row {
    std::string field[std::size(Wanted)];
    bool has[std::size(Wanted)] = {};
};

std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Why the browser does not offer an engine it holds: a site's search it added on its own
// and the user never took up, or one the user turned off. Tables before is_active have
// neither.
std::string NotOffered(const Row& row) {
    if (!row.has[Active] || row.field[Policy] == "1") return {};
    if (row.field[Active] == "2") return "turned off by the user";
    const bool prepopulated = !row.field[Prepopulated].empty() && row.field[Prepopulated] != "0";
    if (row.field[Active] != "1" && !prepopulated && row.field[Replaceable] == "1")
        return "added by the browser from a site visited, never used";
    return {};
}

std::string ReadEngines(Reader& reader, SourceFile& source, std::map<std::string, std::size_t>& byGuid) {
    std::string error;
    const std::vector<std::string> columns = KeywordColumns(reader, error);
    if (!error.empty()) return error;
    Row shape;
    std::string select;
    for (std::size_t i = 0; i < std::size(Wanted); ++i) {
        shape.has[i] = std::find(columns.begin(), columns.end(), Wanted[i]) != columns.end();
        select += std::string(select.empty() ? "" : ", ") + (shape.has[i] ? Quoted(Wanted[i]) : "NULL");
    }
    for (Field needed : {Name, Url})
        if (!shape.has[needed])
            return std::string("its keywords table has no column ") + Wanted[needed] + ": not a Chromium browser's Web Data";
    const bool ordered = std::find(columns.begin(), columns.end(), "id") != columns.end();
    Statement statement;
    if (!Prepare(reader, "SELECT " + select + " FROM keywords" + (ordered ? " ORDER BY id" : ""), statement, error))
        return "its keywords table cannot be read: " + error;
    int status;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        Row row = shape;
        for (int i = 0; i < static_cast<int>(std::size(Wanted)); ++i) {
            const unsigned char* text = sqlite3_column_text(statement.get(), i);
            if (text) row.field[i] = reinterpret_cast<const char*>(text);
        }
        Engine engine;
        engine.dialect = Dialect::Chromium;
        engine.name = row.field[Name];
        engine.address = row.field[Url];
        engine.inputEncoding = row.field[Encodings].substr(0, row.field[Encodings].find(';'));
        engine.setAside = NotOffered(row);
        if (!row.field[StarterPack].empty() && row.field[StarterPack] != "0") {
            engine.leftOut = "a starter-pack row of the browser (" + row.field[Keyword] + "), which searches the browser itself";
            engine.chosen = false;
        } else if (!row.field[PostParams].empty())
            engine.leftOut = "it searches with POST only, and the plug-in opens addresses (GET)";
        if (!row.field[Guid].empty()) byGuid.emplace(row.field[Guid], source.engines.size());
        source.engines.push_back(std::move(engine));
    }
    if (status != SQLITE_DONE) {
        source.engines.clear();
        return "its keywords table cannot be read: " + reader.Failure(status);
    }
    return {};
}

std::string Beside(const std::string& path, const char* name) {
    return (fs::u8path(path).parent_path() / fs::u8path(name)).u8string();
}

// The engine the browser searches with: the profile's Preferences name it by its sync_guid
// (default_search_provider.guid) once the user chose one; before, it is the browser's own
// first choice, which the file does not say.
void DefaultFirst(SourceFile& source, const std::map<std::string, std::size_t>& byGuid) {
    std::string text, error;
    if (!ReadFileBytes(Beside(source.path, "Preferences"), LargestSettingsFile, text, error)) return;
    const JsonString guid = JsonStringAt(text, {"default_search_provider", "guid"});
    if (!guid.error.empty()) {
        source.remarks.push_back("the browser's default search is not known: its Preferences are " + guid.error);
        return;
    }
    const auto found = guid.found ? byGuid.find(guid.value) : byGuid.end();
    if (found == byGuid.end()) return;
    std::rotate(source.engines.begin(), source.engines.begin() + static_cast<std::ptrdiff_t>(found->second),
                source.engines.begin() + static_cast<std::ptrdiff_t>(found->second) + 1);
    source.remarks.push_back("first: " + source.engines.front().name + ", the browser's default search");
}

// The profile's name as the browser shows it, from the Local State of the folder of profiles.
std::string ProfileName(const std::string& path) {
    const fs::path profile = fs::u8path(path).parent_path();
    std::string text, error;
    if (!ReadFileBytes((profile.parent_path() / "Local State").u8string(), LargestSettingsFile, text, error)) return {};
    const JsonString name = JsonStringAt(text, {"profile", "info_cache", profile.filename().u8string(), "name"});
    return name.found ? name.value : "";
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::u8path(path), error);
}

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fs::u8path(path), error);
    return error ? 0 : size;
}

bool LogMode(const std::string& bytes) { return bytes.size() > 19 && bytes[18] == 2 && bytes[19] == 2; }

// The database and its log as they are between two of the browser's writes. The log is
// copied first: a checkpoint between the two copies leaves the database holding what the
// copied log adds. A journal that is not empty, before or after, is a write under way.
std::string CopyFromDisk(const std::string& path, std::string& main, std::string& log) {
    const std::string journal = path + "-journal";
    for (int attempt = 0; attempt < CopyAttempts; ++attempt) {
        if (attempt > 0) PauseMilliseconds(PauseBetweenCopies);
        if (SizeOf(journal) > 0) continue;
        std::string error;
        log.clear();
        if (Exists(path + "-wal") && !ReadFileBytes(path + "-wal", LargestLog, log, error))
            return "its log " + path + "-wal " + error;
        if (!ReadFileBytes(path, LargestLog, main, error)) return error;
        if (SizeOf(journal) == 0) return {};
    }
    return "the browser was writing it through " + std::to_string(CopyAttempts) +
           " copies (its -journal is not empty): try again in a moment, or with the browser closed";
}

}  // namespace

SourceFile ReadWebData(const std::string& path, const std::string& bytes) { return ReadWebData(path, bytes, {}); }

SourceFile ReadWebData(const std::string& path, const std::string& bytes, const WebDataBounds& bounds) {
    SourceFile source;
    source.path = path;
    source.kind = Kind;
    const std::string profile = ProfileName(path);
    if (!profile.empty()) source.kind += ", profile \"" + profile + "\"";

    std::string main = bytes, log;
    if (Exists(path) && (LogMode(bytes) || Exists(path + "-journal"))) {
        source.error = CopyFromDisk(path, main, log);
        if (!source.error.empty()) return source;
    }
    if (const std::string cut = CutShort(main); !cut.empty()) {
        source.error = cut;
        return source;
    }

    CountMemory();
    const HeapBound heap(bounds.memory);
    Reader reader{nullptr, Work{&bounds}, &bounds};
    std::unique_ptr<PrivateFolder> folder;
    if (LogMode(main) && !log.empty()) {
        folder = std::make_unique<PrivateFolder>();
        source.error = OpenWithLog(reader, *folder, main, log);
    } else {
        source.error = OpenInMemory(reader, main);
    }
    if (source.error.empty()) source.error = Check(reader);
    std::map<std::string, std::size_t> byGuid;
    if (source.error.empty()) source.error = ReadEngines(reader, source, byGuid);
    // The database closes before the folder holding its copy goes.
    reader.database.reset();
    if (!source.error.empty()) {
        source.engines.clear();
        return source;
    }
    DefaultFirst(source, byGuid);
    return source;
}

}  // namespace qs::importer
