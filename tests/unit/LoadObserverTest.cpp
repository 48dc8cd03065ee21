// What the load tells an observer, and that an observer changes nothing of what it loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Load.h"
#include "config/LoadObserver.h"
#include "state/PluginBase.h"
#include "tests/support/PluginFolder.h"

namespace {

using qs::EntryKeySource;

// Writes every call down as one line.
class Transcript : public qs::LoadObserver {
public:
    // Keeps the folder's path so that Name can report each file relative to it.
    explicit Transcript(std::string folder) : folder_(std::move(folder)) {}
    // Holds one line per call, in the order the load made the calls; the test compares the whole
    // vector, so both the order of calls and their number matter.
    std::vector<std::string> lines;

    // Files that do not exist are written down too, as " missing"; the personal file shows up this
    // way in the test below.
    void FileVisited(const std::string& path, bool exists) override {
        lines.push_back("file " + Name(path) + (exists ? "" : " missing"));
    }
    // Only keys present in the file make a line, so options that are never written leave no trace.
    void OptionRead(const std::string&, const qs::OptionKey& option, const qs::KeyText& text) override {
        if (text.present) lines.push_back("option " + std::string(option.key) + "=" + text.text);
    }
    // Called once for each file after its options are read, so the line shows the Encode value
    // that file's entries start from.
    void OptionsRead(const std::string& path, const qs::TPluginOptions& options) override {
        lines.push_back("options of " + Name(path) + " encode " + std::to_string(options.Encode));
    }
    // The sources array is indexed by the enum's value, so it relies on the order Localized,
    // Fallback, Neither. The fallback key is printed only when it differs from the localized key:
    // when the language is French, the two keys are the same and would repeat.
    void EntryFieldRead(const std::string&, const std::string& section,
                        const qs::EntryFieldReading& reading) override {
        static const char* const sources[] = {"localized", "fallback", "neither"};
        std::string line = section + " " + reading.field + " " + sources[static_cast<int>(reading.source)];
        if (reading.localized.present) line += " " + reading.localizedKey + "=" + reading.localized.text;
        if (reading.fallback.present && reading.fallbackKey != reading.localizedKey)
            line += " " + reading.fallbackKey + "=" + reading.fallback.text;
        lines.push_back(line);
    }
    // Only two reasons are told apart here; any value other than NotAnEntrySection is printed as
    // an empty title or URL.
    void SectionPassedOver(const std::string&, const std::string& section, qs::PassedOver why,
                           const qs::TCurrentEntry&) override {
        lines.push_back("passed over " + section +
                        (why == qs::PassedOver::NotAnEntrySection ? " not an entry" : " empty title or URL"));
    }
    // Writes the entry's position in the list, the section name and the title of the entry that
    // was just added.
    void EntryAdded(const std::string&, const std::string& section, std::size_t position,
                    const qs::TCurrentEntry& entry) override {
        lines.push_back("entry " + std::to_string(position) + " " + section + " " + entry.Title);
    }

private:
    // Drops the folder and the one separator after it, so every path passed in must begin with the
    // folder.
    std::string Name(const std::string& path) const { return path.substr(folder_.size() + 1); }
    std::string folder_;
};

// The shared file is read first and the personal file after it. [OPTION] is reported as passed
// over, because it is not an entry section. The lower-case search_b is not an entry either.
// SEARCH_C has only bare TITLE and URL keys, which count as neither key, so its empty title ends
// it after those two fields.
TEST(LoadObserver, HearsEveryReadAndDecision) {
    qs_test::PluginFolder folder(false);
    folder.Write("Quickseek.ini",
                 "[OPTION]\nENCODE=2\nNAVIGATOR=true\n"
                 "[SEARCH_A]\nen_TITLE=A\nfr_URL=u%1\nen_ENCODE=2\nfr_ENCODE=0\n"
                 "[search_b]\nfr_TITLE=B\nfr_URL=u\n"
                 "[SEARCH_C]\nTITLE=C\nURL=u\n");
    Transcript transcript(folder.Path());
    qs::PluginState state;
    // With "en" as the language, en_ keys are the localized ones and fr_ keys the fallback.
    qs::LoadConfiguration(state, folder.Path(), "en", &transcript);
    // An entry's fields are read in the order TITLE, URL, ENCODE, NAVIGATOR, CLIPBOARD, TRIM,
    // REGEXP. A section that is passed over stops after TITLE and URL.
    const std::vector<std::string> expected = {
        "file Quickseek.ini",
        "option ENCODE=2",
        "option NAVIGATOR=true",
        "options of Quickseek.ini encode 2",
        "passed over OPTION not an entry",
        "SEARCH_A TITLE localized en_TITLE=A",
        "SEARCH_A URL fallback fr_URL=u%1",
        // en_ENCODE equals the default: the French key decides
        "SEARCH_A ENCODE fallback en_ENCODE=2 fr_ENCODE=0",
        "SEARCH_A NAVIGATOR neither",
        "SEARCH_A CLIPBOARD neither",
        "SEARCH_A TRIM neither",
        "SEARCH_A REGEXP neither",
        "entry 0 SEARCH_A A",
        "passed over search_b not an entry",
        "SEARCH_C TITLE neither",
        "SEARCH_C URL neither",
        "passed over SEARCH_C empty title or URL",
        "file Quickseek_MY.ini missing",
    };
    EXPECT_EQ(transcript.lines, expected);
}

// Keeps what the load told of each field of the first section.
class FieldRecorder : public qs::LoadObserver {
public:
    // Keeps a copy of every reading, across all sections; each case below writes only one section.
    std::vector<qs::EntryFieldReading> fields;
    void EntryFieldRead(const std::string&, const std::string&, const qs::EntryFieldReading& reading) override {
        fields.push_back(reading);
    }
    // Returns the first reading with that field name, or nullptr if there is none. The pointer
    // points into fields, so it must not be kept across later push_back calls.
    const qs::EntryFieldReading* Field(const std::string& name) const {
        for (const qs::EntryFieldReading& reading : fields)
            if (reading.field == name) return &reading;
        return nullptr;
    }
};

// Each value is owed to the key that gave it, also when it equals the default: a key that
// parses to the default gave the value as much as the option would have.
TEST(LoadObserver, CreditsTheKeyThatGaveTheValue) {
    const auto localized = EntryKeySource::Localized, fallback = EntryKeySource::Fallback,
               neither = EntryKeySource::Neither;
    const struct {
        const char* name;
        const char* language;
        const char* keys;  // lines of [SEARCH_A] besides its title and URL; [OPTION] has ENCODE=2
        const char* field;
        std::string value;
        EntryKeySource source;
    } cases[] = {
        {"localized equal to the default", "en", "en_ENCODE=2\n", "ENCODE", "2", localized},
        {"fallback equal to the default", "en", "fr_ENCODE=2\n", "ENCODE", "2", fallback},
        {"both equal to the default", "en", "en_ENCODE=2\nfr_ENCODE=2\n", "ENCODE", "2", localized},
        {"neither key", "en", "", "ENCODE", "2", neither},
        {"localized unparsable, fallback equal", "en", "en_ENCODE=two\nfr_ENCODE=2\n", "ENCODE", "2", fallback},
        {"localized equal, fallback unparsable", "en", "en_ENCODE=2\nfr_ENCODE=two\n", "ENCODE", "2", localized},
        {"both unparsable", "en", "en_ENCODE=two\nfr_ENCODE=$\n", "ENCODE", "2", neither},
        {"localized equal, fallback other", "en", "en_ENCODE=2\nfr_ENCODE=0\n", "ENCODE", "0", fallback},
        {"localized other", "en", "en_ENCODE=1\nfr_ENCODE=0\n", "ENCODE", "1", localized},
        {"the French language's own key", "fr", "fr_ENCODE=2\n", "ENCODE", "2", localized},
        // A switch compares as a switch: 5 is on, as the option is.
        {"switch on as the option", "en", "en_NAVIGATOR=5\n", "NAVIGATOR", "1", localized},
        {"switch on, fallback off", "en", "en_NAVIGATOR=5\nfr_NAVIGATOR=0\n", "NAVIGATOR", "0", fallback},
        {"switch unparsable", "en", "en_NAVIGATOR=yes\n", "NAVIGATOR", "1", neither},
        // A text is given when written, empty or not.
        {"text written empty", "en", "en_REGEXP=\n", "REGEXP", "", localized},
        {"text empty, fallback written", "en", "en_REGEXP=\nfr_REGEXP=x\n", "REGEXP", "x", fallback},
        {"text fallback written empty", "en", "fr_REGEXP=\n", "REGEXP", "", fallback},
        {"text absent", "en", "", "REGEXP", "", neither},
    };
    for (const auto& c : cases) {
        qs_test::PluginFolder folder(false);
        // [OPTION] sets the default ENCODE to 2. The title and URL are fr_ keys, so under "en"
        // they come from the fallback.
        folder.Write("Quickseek.ini",
                     std::string("[OPTION]\nENCODE=2\n[SEARCH_A]\nfr_TITLE=A\nfr_URL=u%1\n") + c.keys);
        FieldRecorder recorder;
        qs::PluginState state;
        qs::LoadConfiguration(state, folder.Path(), c.language, &recorder);
        ASSERT_EQ(state.EntryCount, 1) << c.name;
        const qs::TCurrentEntry& entry = state.CurrentEntry;
        const std::string field = c.field;
        // Navigator is a bool, so std::to_string prints it as "1" or "0". The values come from the
        // working copy, which here holds the only section.
        const std::string value = field == "ENCODE"      ? std::to_string(entry.Encode)
                                  : field == "NAVIGATOR" ? std::to_string(entry.Navigator)
                                                         : entry.RegExp;
        EXPECT_EQ(value, c.value) << c.name;
        const qs::EntryFieldReading* reading = recorder.Field(field);
        ASSERT_NE(reading, nullptr) << c.name;
        EXPECT_EQ(reading->source, c.source) << c.name;
    }
}

TEST(LoadObserver, TellsAnEmptyValueFromAnAbsentKey) {
    qs_test::PluginFolder folder(false);
    // Both keys are present, one empty and one holding a control byte; TRIM is not written at all,
    // which is the absent case.
    folder.Write("Quickseek.ini", "[OPTION]\nSHORTCUT=\nBEEP=\x01\n");
    const qs::IniFile file(folder.File("Quickseek.ini"));
    const struct {
        const char* key;
        bool present;
        const char* text;
    } cases[] = {{"SHORTCUT", true, ""}, {"BEEP", true, "\x01"}, {"TRIM", false, ""}};
    for (const auto& c : cases) {
        const qs::KeyText text = qs::ReadKeyText(file, "OPTION", c.key);
        EXPECT_EQ(text.present, c.present) << c.key;
        EXPECT_EQ(text.text, c.text) << c.key;
    }
}

TEST(LoadObserver, LoadsTheSameWithAndWithout) {
    qs_test::PluginFolder folder(false);
    // SEARCH_B has no URL, so it makes no entry. SEARCH_C in the personal file takes its title
    // from en_ and its URL from fr_, so the load gives two entries.
    folder.Write("Quickseek.ini", "[OPTION]\nTRIM=0\n[SEARCH_A]\nfr_TITLE=A\nfr_URL=a%1\nfr_REGEXP=^x\n"
                                  "[SEARCH_B]\nfr_TITLE=B\n");
    folder.Write("Quickseek_MY.ini", "[OPTION]\nENCODE=0\nSHORTCUT=F9\n[SEARCH_C]\nen_TITLE=C\nfr_URL=c\n");
    qs::PluginState plain, observed;
    qs::LoadConfiguration(plain, folder.Path(), "en");
    // The base class serves here as an observer that overrides nothing.
    qs::LoadObserver silent;
    qs::LoadConfiguration(observed, folder.Path(), "en", &silent);
    ASSERT_EQ(plain.EntryCount, 2);
    ASSERT_EQ(observed.EntryCount, plain.EntryCount);
    for (std::size_t i = 0; i < 2; ++i) {
        const qs::TSearchEntry& a = plain.SearchEntries->at(i);
        const qs::TSearchEntry& b = observed.SearchEntries->at(i);
        EXPECT_EQ(a.Title.Str(), b.Title.Str());
        EXPECT_EQ(a.Url.Str(), b.Url.Str());
        EXPECT_EQ(a.RegExp.Str(), b.RegExp.Str());
        EXPECT_EQ(a.Encode, b.Encode);
        EXPECT_EQ(a.Trim, b.Trim);
    }
    // SHORTCUT comes only from the personal file, so this checks that the second file was read
    // under observation.
    EXPECT_EQ(observed.PluginOptions.Shortcut, "F9");
    EXPECT_EQ(observed.CurrentEntry.Title, plain.CurrentEntry.Title);
    EXPECT_EQ(observed.IniPath, plain.IniPath);
}

}  // namespace
