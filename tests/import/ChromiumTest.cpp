// Chromium's Web Data as the browser leaves it (a long-used profile, a database with its
// write-ahead log, one being written) and as a hostile or damaged file makes it: what is
// offered, in which order, and the one-line reason for every file that is not read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>

#include "tests/support/PluginFolder.h"
#include "tools/import/JsonPath.h"
#include "tools/import/SourceFinder.h"
#include "tools/import/Sources.h"

namespace qs::importer {
namespace {

// Resolves a path under tests/data/import through the support helper, so each test names its data
// by its place in that folder.
std::string Data(const std::string& relative) { return qs_test::SourceFile("tests/data/import/" + relative); }

// The path goes to ReadSource with the bytes, and the Chromium reader looks beside it: the log
// test reads the same bytes under another path and misses what only the -wal file holds.
SourceFile ReadAt(const std::string& path) { return ReadSource(path, qs_test::ReadFile(path)); }

// Keeps the reader's order, so tests can check whether a name is present, or in what order names
// come, without comparing whole engines.
std::vector<std::string> Names(const SourceFile& file) {
    std::vector<std::string> names;
    for (const Engine& engine : file.engines) names.push_back(engine.name);
    return names;
}

bool Has(const SourceFile& file, const std::string& name) {
    const std::vector<std::string> names = Names(file);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A database made from SQL, as its file's bytes.
std::string DatabaseBytes(const std::string& sql) {
    // An in-memory database needs no file, and sqlite3_serialize then gives exactly the bytes a
    // file holding it would have, which the readers take in place of a file read.
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(":memory:", &database), SQLITE_OK);
    char* error = nullptr;
    // sqlite3_exec stops at the first failing statement, so a bad statement fails the test while
    // the bytes still hold what the earlier statements made.
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_int64 size = 0;
    // Flags 0 asks SQLite for a fresh copy owned by the caller, hence the sqlite3_free once it is
    // copied into the string.
    unsigned char* bytes = sqlite3_serialize(database, "main", &size, 0);
    std::string copy(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    sqlite3_close(database);
    return copy;
}

TEST(ChromiumProfile, OffersWhatTheBrowserOffersTheDefaultFirst) {
    SourceFile file = ReadAt(Data("browsers/chromium-profile/Default/Web Data"));
    ASSERT_EQ(file.error, "");
    EXPECT_EQ(file.kind, "Chromium Web Data, profile \"Your Chromium\"");
    ASSERT_FALSE(file.engines.empty());
    // The engine Preferences name by its sync_guid, though the table holds it last.
    EXPECT_EQ(file.engines.front().name, "Bibliothèque");
    ASSERT_EQ(file.remarks.size(), 1u);
    EXPECT_EQ(file.remarks[0], "first: Bibliothèque, the browser's default search");
    // Lets the check after SetAsideUnoffered count exactly the four engines it removes.
    const std::size_t held = file.engines.size();

    // The option's text is passed in and reappears in the added remark, which groups the removed
    // engines by reason with a count and their names: 3 never-used browser additions and 1 turned
    // off.
    SetAsideUnoffered(file, "--with-inactive");
    EXPECT_EQ(file.engines.size(), held - 4);
    for (const char* gone : {"wiki.example.org", "shop.example.com", "docs.example.net", "Forum"})
        EXPECT_FALSE(Has(file, gone)) << gone;
    for (const char* kept : {"Bibliothèque", "Google", "DuckDuckGo", "Bookmarks"}) EXPECT_TRUE(Has(file, kept)) << kept;
    ASSERT_EQ(file.remarks.size(), 2u);
    EXPECT_EQ(file.remarks[1],
              "not offered by the browser, so not imported (--with-inactive takes them too): "
              "3 added by the browser from a site visited, never used (wiki.example.org, shop.example.com, "
              "docs.example.net); 1 turned off by the user (Forum)");
}

TEST(ChromiumProfile, WhichRowsTheBrowserOffers) {
    const std::string table =
        "CREATE TABLE keywords (id INTEGER PRIMARY KEY, short_name VARCHAR NOT NULL, keyword VARCHAR NOT NULL, "
        "url VARCHAR NOT NULL, safe_for_autoreplace INTEGER, prepopulate_id INTEGER DEFAULT 0, "
        "created_by_policy INTEGER DEFAULT 0, sync_guid VARCHAR";
    const std::string rows =
        "INSERT INTO keywords (short_name, keyword, url, safe_for_autoreplace, prepopulate_id, created_by_policy";
    // Read across the rows: is_active 2 sets a row aside unless a policy made it, and is_active 0
    // sets one aside only with safe_for_autoreplace 1, no prepopulate_id and no policy; every
    // other row is offered.
    const struct {
        const char* name;
        const char* values;  // safe_for_autoreplace, prepopulate_id, created_by_policy, is_active
        const char* setAside;
    } table_[] = {
        {"Prepopulated", "1, 5, 0, 0", ""},
        {"Added by the user", "0, 0, 0, 1", ""},
        {"Activated", "1, 0, 0, 1", ""},
        {"Added long ago by the user", "0, 0, 0, 0", ""},
        {"Policy", "1, 0, 1, 0", ""},
        {"Policy turned off", "0, 0, 1, 2", ""},
        {"Added by the browser", "1, 0, 0, 0", "added by the browser from a site visited, never used"},
        {"Turned off", "0, 0, 0, 2", "turned off by the user"},
        {"Prepopulated turned off", "1, 5, 0, 2", "turned off by the user"},
    };
    std::string sql = table + ", is_active INTEGER DEFAULT 0);";
    std::string older = table + ");";
    for (const auto& row : table_) {
        sql += rows + ", is_active) VALUES ('" + row.name + "', 'k', 'https://e.example/?q={searchTerms}', " + row.values + ");";
        // The older table drops the last value: for "1, 5, 0, 2", rfind(',') finds the comma
        // before "2" and substr keeps "1, 5, 0".
        std::string values = row.values;
        older += rows + ") VALUES ('" + row.name + "', 'k', 'https://e.example/?q={searchTerms}', " +
                 values.substr(0, values.rfind(',')) + ");";
    }
    // The check by index below relies on the engines coming back in the order the rows were
    // inserted.
    const SourceFile file = ReadWebData("x/Web Data", DatabaseBytes(sql));
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.engines.size(), std::size(table_));
    for (std::size_t i = 0; i < std::size(table_); ++i) EXPECT_EQ(file.engines[i].setAside, table_[i].setAside) << table_[i].name;

    // A table from before is_active offers every row, as the browser of its time did.
    const SourceFile old = ReadWebData("x/Web Data", DatabaseBytes(older));
    ASSERT_EQ(old.error, "");
    ASSERT_EQ(old.engines.size(), std::size(table_));
    for (const Engine& engine : old.engines) EXPECT_EQ(engine.setAside, "") << engine.name;
}

// The data here is a database in write-ahead-log mode with its Web Data-wal beside it; an engine
// written only to the log reaches the reader only when the database is read at its real path.
TEST(ChromiumLog, TheEnginesInTheLogAreRead) {
    const std::string path = Data("browsers/chromium-wal/Web Data");
    const std::string bytes = qs_test::ReadFile(path);
    // Byte 18 of an SQLite header is the file format write version, 2 meaning WAL mode, so the
    // test stops early if the database is not in that mode.
    ASSERT_EQ(bytes[18], 2);
    const SourceFile withLog = ReadSource(path, bytes);
    ASSERT_EQ(withLog.error, "");
    EXPECT_TRUE(Has(withLog, "Dans le journal"));
    EXPECT_TRUE(Has(withLog, "Google"));
    // The same database without its log beside it: what is only in the log is not there.
    const SourceFile alone = ReadSource("elsewhere/Web Data", bytes);
    ASSERT_EQ(alone.error, "");
    EXPECT_FALSE(Has(alone, "Dans le journal"));
    // Google is in the main file, so it is found with or without the log.
    EXPECT_TRUE(Has(alone, "Google"));
}

// An empty -journal beside the database is read past; once it holds bytes, the reader refuses the
// file and gives no engines.
TEST(ChromiumLog, AJournalThatStaysIsAWriteUnderWay) {
    qs_test::PluginFolder folder(false);
    const std::string bytes = qs_test::ReadFile(Data("browsers/chromium-Web-Data"));
    folder.Write("Web Data", bytes);
    folder.Write("Web Data-journal", "");
    EXPECT_EQ(ReadAt(folder.File("Web Data")).error, "");
    // The content only has to make the journal non-empty, which is what the expected message
    // names.
    folder.Write("Web Data-journal", std::string(512, '\xd9'));
    const SourceFile busy = ReadAt(folder.File("Web Data"));
    EXPECT_NE(busy.error.find("the browser was writing it through 5 copies (its -journal is not empty)"), std::string::npos)
        << busy.error;
    EXPECT_TRUE(busy.engines.empty());
}

// Each row is a file no browser leaves; every one must give an error holding its message, no
// engines, and an error on one line.
TEST(ChromiumHostile, EachFileSaysWhatIsWrong) {
    const std::string fresh = qs_test::ReadFile(Data("browsers/chromium-Web-Data"));
    std::string zeroed = fresh;
    // Zeros the whole fifth page, bytes 8192 to 10239; the expected error for it comes from
    // SQLite's own check.
    std::fill(zeroed.begin() + 8192, zeroed.begin() + 10240, '\0');
    // The fresh database is 159744 bytes, 78 pages of 2048: 300 fewer leave 159444, not a whole
    // number of pages, and 2048 fewer leave 157696, 77 of the 78 pages the header counts.
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } table[] = {
        {"view over a recursive query", qs_test::ReadFile(Data("broken/recursive-view/Web Data")),
         "its keywords is a view, where a browser's Web Data has a table: it is not read"},
        {"cut by 300 bytes", qs_test::ReadFile(Data("broken/truncated/Web Data")),
         "cut short: its 159444 bytes are not a whole number of its 2048-byte pages"},
        {"cut by a page", fresh.substr(0, fresh.size() - 2048), "cut short: its 157696 bytes hold 77 of the 78 pages its header counts"},
        {"a page of zeros", zeroed, "damaged (SQLite's check: "},
        {"not a database", std::string(4096, 'x'), "not an SQLite database"},
        {"a plain view", DatabaseBytes("CREATE VIEW keywords AS SELECT 1 AS short_name, 2 AS url;"), "its keywords is a view"},
        {"no keywords", DatabaseBytes("CREATE TABLE meta(key, value);"), "without a keywords table"},
        {"no url", DatabaseBytes("CREATE TABLE keywords(id INTEGER PRIMARY KEY, short_name);"), "has no column url"},
        // SQLite's message quotes the broken token, line break and all.
        {"a schema broken across lines",
         DatabaseBytes("CREATE TABLE keywords(id, url); PRAGMA writable_schema=ON; UPDATE sqlite_schema SET "
                       "sql = 'CREATE TABLE keywords(id, url, \"x' || char(13, 10) || 'y' WHERE name = 'keywords';"),
         "damaged: malformed database schema (keywords) - unrecognized token: \"\"x  y\""},
    };
    for (const auto& row : table) {
        const SourceFile file = ReadWebData("x/Web Data", row.bytes);
        EXPECT_NE(file.error.find(row.message), std::string::npos) << row.name << ": " << file.error;
        EXPECT_TRUE(file.engines.empty()) << row.name;
        // The broken-schema row's SQLite message carries CR LF, and its expected text shows each
        // as a space; no row may leave a line break in the error.
        EXPECT_EQ(file.error.find_first_of("\r\n"), std::string::npos) << row.name << ": " << file.error;
    }
}

// Each bound is set far below what the file needs, so the reading stops and the error names which
// bound it hit.
TEST(ChromiumHostile, EveryStatementStopsAtItsBounds) {
    const std::string fresh = qs_test::ReadFile(Data("browsers/chromium-Web-Data"));
    WebDataBounds steps;
    steps.steps = 500;
    EXPECT_EQ(ReadWebData("x/Web Data", fresh, steps).error,
              "stopped after 500 steps of SQLite's work, more than any browser's file needs");
    WebDataBounds memory;
    memory.memory = 64 * 1024;
    EXPECT_EQ(ReadWebData("x/Web Data", fresh, memory).error,
              "stopped at 64 KiB of SQLite's memory, more than any browser's file needs");
    // The bounds are the process's own for the time of one reading: the next one has its own.
    EXPECT_EQ(ReadWebData("x/Web Data", fresh).error, "");
}

// The path is followed from the root through object keys only, so keys of the same name elsewhere
// are ignored; a number or an array where an object or string is expected gives not found, and
// unparsable or empty text gives "not JSON".
TEST(SettingsJson, OneStringAtItsPath) {
    const struct {
        const char* text;
        const char* value;  // nullptr: not found
        const char* error;
    } table[] = {
        {R"({"default_search_provider": {"guid": "abc"}})", "abc", ""},
        {R"({"other": {"guid": "x"}, "default_search_provider": {"other": [{"guid": "y"}], "guid": "z"}})", "z", ""},
        {R"({"default_search_provider": {"guid": 5}})", nullptr, ""},
        {R"({"default_search_provider": ["guid", "abc"]})", nullptr, ""},
        {R"({"default_search_provider": {"guid": )", nullptr, "not JSON"},
        {"", nullptr, "not JSON"},
    };
    for (const auto& row : table) {
        const JsonString found = JsonStringAt(row.text, {"default_search_provider", "guid"});
        EXPECT_EQ(found.found, row.value != nullptr) << row.text;
        if (row.value) {
            EXPECT_EQ(found.value, row.value);
        }
        EXPECT_NE(found.error.find(row.error), std::string::npos) << row.text << ": " << found.error;
    }
    // 100000 levels of arrays: the reader must stop at 100 with its message rather than descend
    // through them all.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(JsonStringAt(deep, {"a"}).error, "nested deeper than 100 levels, as no settings file is");
}

}  // namespace
}  // namespace qs::importer

#ifdef _WIN32
#include <windows.h>
#endif
#include <cstdlib>
#include <filesystem>

namespace qs::importer {
namespace {

// An environment variable set for one test, as the system's own calls read it, then put back.
class Variable {
public:
    // Records whether the variable existed and its old value before setting the new one, so the
    // destructor can restore either the value or its absence.
    Variable(const char* name, const std::string& value) : name_(name) {
        const char* before = std::getenv(name);
        had_ = before != nullptr;
        if (had_) before_ = before;
        Set(value.c_str());
    }
    // Runs on scope exit too when an ASSERT returns early from the test, so the next test sees the
    // old environment.
    ~Variable() { Set(had_ ? before_.c_str() : nullptr); }
    // Copies are deleted so that only one object restores the variable.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    void Set(const char* value) {
#ifdef _WIN32
        // A null value removes the variable, as unsetenv does on the other branch.
        SetEnvironmentVariableA(name_, value);
#else
        if (value) setenv(name_, value, 1);
        else unsetenv(name_);
#endif
    }
    // The caller's pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    bool had_ = false;
    std::string before_;
};

// Builds a home with two Chrome Beta profiles where the system keeps them and expects
// FindSourceFiles to list both, each read with its display name from Local State.
TEST(ChromiumByName, ProfilesWhereTheSystemKeepsThemWithTheirLogs) {
    namespace fs = std::filesystem;
    qs_test::PluginFolder home(false);
#ifdef _WIN32
    // Chrome Beta under %LOCALAPPDATA%, as Windows has it.
    const Variable local("LOCALAPPDATA", home.Path());
    const fs::path browser = fs::u8path(home.Path()) / "Google" / "Chrome Beta" / "User Data";
#else
    const Variable config("XDG_CONFIG_HOME", home.Path() + "/.config");
    const fs::path browser = fs::u8path(home.Path()) / ".config" / "google-chrome-beta";
#endif
    fs::create_directories(browser / "Profile 1");
    fs::create_directories(browser / "Profile 2");
    const auto copy = [](const std::string& from, const fs::path& to) {
        fs::copy_file(fs::u8path(Data(from)), to, fs::copy_options::overwrite_existing);
    };
    copy("browsers/chromium-profile/Default/Web Data", browser / "Profile 1" / "Web Data");
    copy("browsers/chromium-profile/Default/Preferences", browser / "Profile 1" / "Preferences");
    // Profile 2 gets the database and its log, so the found path must lie beside the -wal file for
    // the log's engine to appear.
    copy("browsers/chromium-wal/Web Data", browser / "Profile 2" / "Web Data");
    copy("browsers/chromium-wal/Web Data-wal", browser / "Profile 2" / "Web Data-wal");
    // Local State maps each profile folder to the name the kind reports.
    std::ofstream(browser / "Local State", std::ios::binary)
        << R"({"profile": {"info_cache": {"Profile 1": {"name": "Travail"}, "Profile 2": {"name": "Maison"}}}})";

    const FoundFiles found = FindSourceFiles("chrome-beta");
    ASSERT_EQ(found.error, "");
    ASSERT_EQ(found.files.size(), 2u);
    // The test expects Profile 1 first and Profile 2 second.
    const SourceFile work = ReadAt(found.files[0]);
    ASSERT_EQ(work.error, "");
    EXPECT_EQ(work.kind, "Chromium Web Data, profile \"Travail\"");
    EXPECT_EQ(work.engines.front().name, "Bibliothèque");
    const SourceFile house = ReadAt(found.files[1]);
    ASSERT_EQ(house.error, "");
    EXPECT_EQ(house.kind, "Chromium Web Data, profile \"Maison\"");
    EXPECT_TRUE(Has(house, "Dans le journal"));

    // Nothing was made for this name, so the error must say where it looked.
    const FoundFiles none = FindSourceFiles("edge-canary");
    EXPECT_NE(none.error.find("no edge-canary profile found (looked in "), std::string::npos) << none.error;
}

}  // namespace
}  // namespace qs::importer
