// The plug-in's folder from a module path, the configuration paths, and the language code.
#include <gtest/gtest.h>

#include <string>

#include "config/PluginLocation.h"
#include "tools/host/HostState.h"
#include "platform/ModulePath.h"

namespace {

using qs::PathRules;

// Rules with "/" as the separator and the second member false, used for the rows written in the
// POSIX form.
constexpr PathRules kPosix{'/', false};

struct DirectoryCase {
    const char* modulePath;
    PathRules rules;
    const char* directory;
};

// The cut drops the whole run of separators before the file name; a path with no directory left,
// such as "\\Quickseek.dll" or "/Quickseek.so", gives empty text. "C:Quickseek.dll" keeps "C:",
// while a colon later in a path is ordinary. Under the POSIX rules a backslash is ordinary, so a
// Windows path has no separator at all. UTF-8 lead and trail bytes are never "\\", so scripts such
// as katakana cut correctly.
TEST(PluginDirectory, CutsTheModulePathAfterItsLastSeparator) {
    const DirectoryCase cases[] = {
        {"C:\\Program Files\\Host\\Plugins\\Quickseek.dll", qs::WindowsPathRules, "C:\\Program Files\\Host\\Plugins"},
        {"D:\\Quickseek.dll", qs::WindowsPathRules, "D:"},
        {"\\\\server\\share\\Quickseek.dll", qs::WindowsPathRules, "\\\\server\\share"},
        {"C:\\Plugins\\\\\\Quickseek.dll", qs::WindowsPathRules, "C:\\Plugins"},
        {"C:Quickseek.dll", qs::WindowsPathRules, "C:"},
        {"C:\\a:b\\Quickseek.dll", qs::WindowsPathRules, "C:\\a:b"},
        {"Quickseek.dll", qs::WindowsPathRules, ""},
        {"", qs::WindowsPathRules, ""},
        {"\\Quickseek.dll", qs::WindowsPathRules, ""},
        {"\\\\\\Quickseek.dll", qs::WindowsPathRules, ""},
        {"C:\\Plugins\\", qs::WindowsPathRules, "C:\\Plugins"},
        {"C:\\Plugins/Quickseek.dll", qs::WindowsPathRules, "C:"},  // "/" is not the separator asked for
        // folders named in any script, in UTF-8 (Shift-JIS would write this katakana 83 5C)
        {"C:\\\u30BD\\Quickseek.dll", qs::WindowsPathRules, "C:\\\u30BD"},
        {"C:\\Plugins\\\u0141\u00F3d\u017A\\\\Quickseek.dll", qs::WindowsPathRules, "C:\\Plugins\\\u0141\u00F3d\u017A"},
        {"C:\\\u65E5\u672C\\Quickseek.dll", qs::WindowsPathRules, "C:\\\u65E5\u672C"},
        {"/usr/lib/tidewire/plugins/Quickseek.so", kPosix, "/usr/lib/tidewire/plugins"},
        {"/Quickseek.so", kPosix, ""},
        {"/opt//plugins//Quickseek.so", kPosix, "/opt//plugins"},
        {"C:\\Plugins\\Quickseek.so", kPosix, ""},
        {"/a:b/Quickseek.so", kPosix, "/a:b"},
        {"Quickseek.so", kPosix, ""},
    };
    for (const DirectoryCase& c : cases) {
        EXPECT_EQ(qs::DirectoryOfModule(c.modulePath, c.rules), c.directory) << c.modulePath;
    }
}

// Only the trailing run goes; "/" is not a separator under the Windows rules, so it stays.
TEST(PluginDirectory, StripTrailingSeparatorsRemovesTheWholeRun) {
    EXPECT_EQ(qs::StripTrailingSeparators("C:\\a\\\\\\", qs::WindowsPathRules), "C:\\a");
    EXPECT_EQ(qs::StripTrailingSeparators("\\\\\\", qs::WindowsPathRules), "");
    EXPECT_EQ(qs::StripTrailingSeparators("", qs::WindowsPathRules), "");
    EXPECT_EQ(qs::StripTrailingSeparators("C:\\a/", qs::WindowsPathRules), "C:\\a/");
    EXPECT_EQ(qs::StripTrailingSeparators("C:\\\u30BD\\\\", qs::WindowsPathRules), "C:\\\u30BD");
    EXPECT_EQ(qs::StripTrailingSeparators("/a//", kPosix), "/a");
}

// JoinPath puts exactly one separator between the parts; an empty directory still gets the
// separator, giving "\\Quickseek.ini".
TEST(PluginDirectory, ConfigurationPathsHaveExactlyOneSeparator) {
    const std::string directory = qs::DirectoryOfModule("C:\\Plugins\\\\\\Quickseek.dll", qs::WindowsPathRules);
    EXPECT_EQ(qs::JoinPath(directory, "Quickseek.ini", '\\'), "C:\\Plugins\\Quickseek.ini");
    EXPECT_EQ(qs::JoinPath(qs::DirectoryOfModule("D:\\Quickseek.dll", qs::WindowsPathRules), "Quickseek.ini", '\\'),
              "D:\\Quickseek.ini");
    // No folder found: the root of the current drive.
    EXPECT_EQ(qs::JoinPath("", "Quickseek.ini", '\\'), "\\Quickseek.ini");
}

TEST(PluginDirectory, ThisProgramsFolderOnThisSystem) {
    // The unit tests are linked into one program, so "the module" is this program's file.
    const std::string path = qs::PluginModulePath();
    ASSERT_FALSE(path.empty());
    const std::string directory = qs::PluginDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(path.compare(0, directory.size(), directory), 0) << path;
    // The byte right after the directory is the separator, so the directory carries no trailing
    // separator.
    EXPECT_EQ(path[directory.size()], qs::PathSeparator()) << path;
    EXPECT_NE(path.find("unit_tests", directory.size()), std::string::npos) << path;
    EXPECT_EQ(qs::ConfigFilePath("Quickseek.ini"), directory + qs::PathSeparator() + "Quickseek.ini");
}

// The code is read up to the first zero, or at most two bytes, and lowercased; an empty code
// becomes "fr". "e\0x" stops at its zero. The two high bytes come out as \xE9\xE0, so lowercasing
// is not limited to ASCII letters.
TEST(LanguageCode, FromWhatTheHostWrites) {
    const struct {
        std::string written;  // the three bytes of the buffer after the call
        const char* code;
    } cases[] = {
        {std::string("en\0", 3), "en"},
        {std::string("EN\0", 3), "en"},
        {std::string("De\0", 3), "de"},
        {std::string("\0\0\0", 3), "fr"},
        {std::string("\0xy", 3), "fr"},
        {std::string("e\0x", 3), "e"},
        {"ENG", "en"},  // no zero within the buffer: two characters at most
        {std::string("\xC9\xC0\0", 3), "\xE9\xE0"},
    };
    for (const auto& c : cases) {
        // Exactly the three buffer bytes, with no zero guaranteed among them, as the "ENG" row
        // needs.
        const char written[3] = {c.written[0], c.written[1], c.written[2]};
        EXPECT_EQ(qs::LanguageCodeFromHost(written), c.code) << c.written;
    }
}

TEST(LanguageCode, AsksTheHostOnceWithAClearedBuffer) {
    const struct {
        std::string bytes;
        const char* code;
    } cases[] = {
        {std::string("EN\0", 3), "en"},
        {"", "fr"},  // the host writes nothing at all: the cleared buffer reads as empty
        {std::string("\0", 1), "fr"},
        {"ENG", "en"},
        {"d", "d"},
    };
    for (const auto& c : cases) {
        // The host script is reset for each case, so the call count covers only this LanguageCode
        // call.
        host::Script() = host::HostScript{};
        host::Script().languageBytes = c.bytes;
        EXPECT_EQ(qs::LanguageCode(), c.code) << c.bytes;
        // The host must be asked exactly once; "CodeLangue" is the call name the host script
        // records.
        EXPECT_EQ(host::Script().CountCalls("CodeLangue"), 1);
    }
    // Reset again so that later tests start from the default host script.
    host::Script() = host::HostScript{};
}

}  // namespace
