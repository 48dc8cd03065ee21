// The readers on OpenSearch descriptions of every form, on the files real browsers wrote, and
// on broken files of each kind, which must say what is wrong.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/PluginFolder.h"
#include "tools/import/EntryPlan.h"
#include "tools/import/Sources.h"

namespace qs::importer {
namespace {

// Takes a path relative to tests/data/import and hands ReadSource both the path and the file's
// bytes. The same path later reaches PlanEntry through file.path.
SourceFile Read(const std::string& relative) {
    const std::string path = qs_test::SourceFile("tests/data/import/" + relative);
    return ReadSource(path, qs_test::ReadFile(path));
}

// A linear search for an exact name. It returns a pointer into file.engines, which stays valid
// only while that SourceFile lives unchanged. It returns nullptr when no engine has the name, and
// callers ASSERT on that before they dereference.
const Engine* Find(const SourceFile& file, const std::string& name) {
    const auto found = std::find_if(file.engines.begin(), file.engines.end(), [&](const Engine& e) { return e.name == name; });
    return found == file.engines.end() ? nullptr : &*found;
}

// Each fixture holds one engine. Its planned title, its address and its encode mode must all
// match. The mode is 2 for UTF-8 or for no declared encoding, and 1 for the single-byte Western
// encodings, as the Encodings test below shows. The Mozilla plug-in row gets 1, and its
// {inputEncoding} fills in windows-1252.
TEST(OpenSearch, ReadsBothRootsWithTheirParameters) {
    struct Expected {
        const char* file;
        const char* name;
        const char* url;
        int encode;
    };
    // The last three rows are stored in other encodings. Their names must reach the title as
    // UTF-8. Literal text in their templates must be percent-encoded as UTF-8 bytes, whatever the
    // file's own encoding.
    const Expected table[] = {
        {"opensearch/books.xml", "Livres anciens", "https://books.example.org/search?q=%1&lang=fr", 2},
        {"opensearch/mozilla-plugin.xml", "Dictionnaire", "https://dico.example.fr/cherche.php?mot=%1&enc=windows-1252", 1},
        {"opensearch/wiki.xml", "Wikipédia (fr)",
         "https://fr.wikipedia.org/w/index.php?title=Sp%C3%A9cial:Recherche&search=%1&start=1", 2},
        // Read in the encoding they declare, or that their byte order mark names.
        {"opensearch/windows-1252.xml", "Café € Crème", "https://cafe.example.fr/recherche?q=%1&rubrique=th%C3%A9%20%26%20caf%C3%A9", 2},
        {"opensearch/shift-jis.xml", "辞書検索", "https://jisho.example.jp/search?q=%1", 2},
        {"opensearch/utf-16.xml", "Яндекс", "https://yandex.example.ru/search/?text=%1", 2},
    };
    // ASSERT rather than EXPECT, because the checks after it index engines[0]. A row that fails to
    // read stops the test there.
    for (const Expected& expected : table) {
        const SourceFile file = Read(expected.file);
        ASSERT_EQ(file.error, "") << expected.file;
        ASSERT_EQ(file.kind, "OpenSearch description");
        ASSERT_EQ(file.engines.size(), 1u);
        const PlannedEntry entry = PlanEntry(file.engines[0], file.path);
        EXPECT_EQ(entry.leftOut, "") << expected.file;
        EXPECT_EQ(entry.title, expected.name);
        EXPECT_EQ(entry.url, expected.url);
        EXPECT_EQ(entry.encode, expected.encode) << expected.file;
    }
}

// These files read without error. The refusal comes only from PlanEntry, in leftOut, with a reason
// that contains the given text.
TEST(OpenSearch, LeavesOutWhatThePluginCannotOpen) {
    const struct {
        const char* file;
        const char* reason;
    } table[] = {
        {"opensearch/post-only.xml", "POST only"},
        {"opensearch/unknown-placeholder.xml", "{geo:box}"},
    };
    for (const auto& row : table) {
        const SourceFile file = Read(row.file);
        ASSERT_EQ(file.error, "");
        ASSERT_EQ(file.engines.size(), 1u);
        const PlannedEntry entry = PlanEntry(file.engines[0], file.path);
        EXPECT_NE(entry.leftOut.find(row.reason), std::string::npos) << row.file << ": " << entry.leftOut;
    }
}

// Each broken file must give an error containing its message and no engines at all, so a reader
// never returns part of a broken file.
TEST(BrokenSources, SayWhatIsWrong) {
    const struct {
        const char* file;
        const char* message;
    } table[] = {
        {"broken/bad.xml", "not well-formed XML"},
        {"broken/entities.xml", "its document type declares entities (<!ENTITY ...>), and a description is read without its DTD"},
        {"broken/undefined-entity.xml", "it uses the entity &eacute; which it does not define"},
        {"broken/unknown-encoding.xml", "names the encoding \"x-klingon-pIqaD\", which this importer cannot read"},
        {"broken/not-shift-jis.xml", "its bytes are not text of Shift_JIS"},
        {"broken/not-a-database/Web Data", "not an SQLite database"},
        {"broken/truncated.mozlz4", "LZ4 block is truncated or damaged"},
        {"broken/other-version.mozlz4", "version 99"},
    };
    for (const auto& row : table) {
        const SourceFile file = Read(row.file);
        EXPECT_NE(file.error.find(row.message), std::string::npos) << row.file << ": " << file.error;
        EXPECT_TRUE(file.engines.empty());
    }
    // Literal bytes rather than a fixture: well-formed XML whose root is not a description is
    // refused, and the error names that root.
    EXPECT_NE(ReadSource("x.xml", "<html><body/></html>").error.find("root element is <html>"), std::string::npos);
    // ReadMozLz4 is called directly on bytes that cannot hold the file's header, so the error
    // comes before any decompression.
    EXPECT_NE(ReadMozLz4("x.mozlz4", "not lz4").error.find("not a mozlz4 file"), std::string::npos);
    // The file's own text quoted in a reason stays on its line and moves no cursor.
    EXPECT_EQ(ReadSource("x.xml", "<?xml version=\"1.0\" encoding=\"x\r\n\x1b[2Jy\"?><a/>").error,
              "its XML declaration names the encoding \"x   [2Jy\", which this importer cannot read");
    // In the first call, CR, LF and ESC each become one space, and the rest of the escape sequence
    // stays as plain text. In this call, the two bytes after x become a single space, while the
    // later two-byte character passes through unchanged. So the replacement works on characters,
    // not on bytes.
    EXPECT_EQ(ReadSource("x.xml", "<?xml version=\"1.0\" encoding=\"x\xC2\x9B" "2J\xC3\xA9\"?><a/>").error,
              "its XML declaration names the encoding \"x 2J\xC3\xA9\", which this importer cannot read");
}

// The text around entity references and encodings that a reader could get wrong either way.
TEST(OpenSearch, EncodingsAndEntitiesAtTheirEdges) {
    // A minimal description with one text/html Url. Only the ShortName varies, so each row tests
    // how the reader treats that text.
    const auto description = [](const std::string& title) {
        return "<OpenSearchDescription><ShortName>" + title +
               "</ShortName><Url type=\"text/html\" template=\"https://e.example/?q={searchTerms}\"/></OpenSearchDescription>";
    };
    // A UTF-16 big-endian copy: the byte order mark FE FF, then a zero byte before each character.
    // This works only because the description built for "BE" is all ASCII.
    const std::string be = std::string("\xFE\xFF") + [&] {
        std::string units;
        for (const char c : description("BE")) units += std::string(1, '\0') + c;
        return units;
    }();
    // The title field doubles as the expected piece of the error when read is false.
    const struct {
        std::string bytes;
        const char* title;  // or, when it is not read, a part of the error
        bool read;
    } table[] = {
        {description("A &amp; B &#233; &#x263A;"), "A & B é ☺", true},
        {description("<![CDATA[&lol;]]> <!-- &lol; --> X"), "&lol;", true},
        {"\xEF\xBB\xBF" + description("Mark"), "Mark", true},
        {"<?xml version='1.0' encoding='ISO-8859-15'?>" + description("\xA4uro"), "€uro", true},
        {"<!DOCTYPE OpenSearchDescription SYSTEM \"x.dtd\">" + description("D"), "D", true},
        {be, "BE", true},
        {description("&lol;"), "uses the entity &lol;", false},
        {"<!DOCTYPE x [<!ENTITY a \"b\">]>" + description("T"), "declares entities", false},
        {description("Caf\xE9"), "not valid UTF-8", false},
        {std::string("<\0O\0", 4), "NUL bytes without the byte order mark", false},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + description("T"), "without the byte order mark of UTF-16", false},
        {std::string("\xFF\xFE<\0\x00\xD8", 6), "not valid UTF-16 LE", false},
        {description(std::string(1024 * 1024, 'a')), "a description is read up to 1024 KiB", false},
    };
    // The rows show several cases that read. Named and numeric references are resolved. An
    // undefined entity inside CDATA or a comment is not an error. A UTF-8 byte order mark is
    // stripped. A declared ISO-8859-15 is decoded. An external DOCTYPE is accepted. The refused
    // cases are these: an undefined entity, declared entities, invalid UTF-8, NUL bytes without a
    // byte order mark, UTF-16 declared without its mark, a broken UTF-16 LE unit, and a 1 MiB
    // title that takes the file past the 1024 KiB limit.
    for (const auto& row : table) {
        // ReadOpenSearch is called directly rather than ReadSource, so every row is read as a
        // description whatever its bytes.
        const SourceFile file = ReadOpenSearch("x.xml", row.bytes);
        if (row.read) {
            ASSERT_EQ(file.error, "") << row.title;
            ASSERT_EQ(file.engines.size(), 1u);
            EXPECT_EQ(file.engines[0].name, row.title);
        } else {
            EXPECT_NE(file.error.find(row.title), std::string::npos) << row.title << ": " << file.error;
        }
    }
}

// Read from a database a real browser wrote. The Google and DuckDuckGo rows must expand to their
// plain addresses, while the @bookmarks starter-pack row is left out with that reason.
TEST(BrowserFiles, ChromiumWebDataOfAFreshProfile) {
    const SourceFile file = Read("browsers/chromium-Web-Data");
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.kind, "Chromium Web Data");
    const Engine* google = Find(file, "Google");
    ASSERT_NE(google, nullptr);
    EXPECT_EQ(PlanEntry(*google, file.path).url, "https://www.google.com/search?q=%1&ie=UTF-8");
    const Engine* duck = Find(file, "DuckDuckGo");
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(PlanEntry(*duck, file.path).url, "https://duckduckgo.com/?q=%1");
    const Engine* bookmarks = Find(file, "Bookmarks");
    ASSERT_NE(bookmarks, nullptr);
    EXPECT_NE(PlanEntry(*bookmarks, file.path).leftOut.find("starter-pack row of the browser (@bookmarks)"), std::string::npos);
}

}  // namespace
}  // namespace qs::importer

namespace qs::importer {
namespace {

// Every engine gets the same working template, so PlanEntry's outcome here depends only on the
// name and encoding given.
Engine Named(const std::string& name, const std::string& encoding = "") {
    Engine engine;
    engine.name = name;
    engine.address = "https://e.example/?q={searchTerms}";
    engine.inputEncoding = encoding;
    return engine;
}

// A title outside Windows-1252 still plans an entry, with an empty leftOut. It gets exactly one
// note, which quotes what the menu would show and names the fr_TITLE key. A title of 120 bytes
// gets one note about the cut at 100 bytes. "Café" gets no note.
TEST(Titles, WhatTheMenuCannotShowIsReported) {
    const PlannedEntry cyrillic = PlanEntry(Named("Яндекс"), "x.xml");
    EXPECT_EQ(cyrillic.leftOut, "");
    ASSERT_EQ(cyrillic.notes.size(), 1u);
    EXPECT_NE(cyrillic.notes[0].find("has characters that Windows-1252 lacks: the menu would show \""), std::string::npos)
        << cyrillic.notes[0];
    EXPECT_NE(cyrillic.notes[0].find("fr_TITLE"), std::string::npos);

    const PlannedEntry longTitle = PlanEntry(Named(std::string(120, 'a')), "x.xml");
    ASSERT_EQ(longTitle.notes.size(), 1u);
    EXPECT_NE(longTitle.notes[0].find("has 120 bytes, and the menu shows its first 100"), std::string::npos);

    EXPECT_TRUE(PlanEntry(Named("Café"), "x.xml").notes.empty());
}

// Empty, UTF-8 and utf-8 give mode 2, so case does not matter. windows-1252 and ISO-8859-1 give
// mode 1. Any other encoding leaves the engine out.
TEST(Encodings, GiveTheModeOrLeaveTheEngineOut) {
    const struct {
        const char* encoding;
        int encode;  // 0: left out
    } table[] = {{"", 2}, {"UTF-8", 2}, {"utf-8", 2}, {"windows-1252", 1}, {"ISO-8859-1", 1}, {"KOI8-R", 0}, {"Shift_JIS", 0}};
    for (const auto& row : table) {
        const PlannedEntry entry = PlanEntry(Named("E", row.encoding), "x.xml");
        if (row.encode == 0) {
            // The reason quotes the encoding exactly as the engine declared it.
            EXPECT_NE(entry.leftOut.find(std::string("takes its query in ") + row.encoding), std::string::npos) << row.encoding;
        } else {
            EXPECT_EQ(entry.leftOut, "") << row.encoding;
            EXPECT_EQ(entry.encode, row.encode) << row.encoding;
        }
    }
    // The template holds {searchTerms} and so expands, but its javascript: scheme is refused.
    Engine javascript = Named("J");
    javascript.address = "javascript:find('{searchTerms}')";
    EXPECT_NE(PlanEntry(javascript, "x").leftOut.find("not an http or https address"), std::string::npos);
}

}  // namespace
}  // namespace qs::importer
