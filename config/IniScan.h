// The layout of a configuration file as its author wrote it: which sections and keys it holds
// and on which lines, and the encoding the profile function reads it in. The values in force
// are always read through the plug-in's own reader (IniFile.h); this only finds the names to
// ask for, the lines to point at and the text as written, for the tools that explain a
// configuration or add to one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "text/IniGrammar.h"

namespace qs {

struct ScannedKey {
    std::string name;  // trimmed, as the profile function compares it
    bool hasEquals = false;  // a line without "=" gives no value
    std::string value;       // after the "=", trimmed, as written
    int line = 0;
    // The line begins with "[" but holds no "]": a header that lost its "]", read as a key.
    bool brokenHeader = false;
    // In a UTF-16 file, the value as written, before the code page had its say; else empty.
    std::u16string writtenValue;
};

struct ScannedSection {
    std::string name;
    int line = 0;
    std::vector<ScannedKey> keys;

    // The first key of that name, letter case ignored; null when there is none.
    const ScannedKey* Find(const std::string& key) const;
};

// How the profile function reads a file: UTF-16 LE after that byte order mark, otherwise as
// text of the ANSI code page.
enum class FileEncoding { Ansi, Utf16Le };

struct ScannedFile {
    FileEncoding encoding = FileEncoding::Ansi;
    // A byte order mark the profile function does not honour: its bytes stay on line 1.
    IgnoredMark ignoredMark = IgnoredMark::None;
    // The header that the ignored mark hides on line 1 (its name), when line 1 is one.
    std::string headerBehindMark;
    // A file without mark whose bytes are valid UTF-8 holding characters beyond ASCII: the line
    // of the first such character (0: none), and the line's text.
    int firstUtf8Line = 0;
    std::string firstUtf8Text;
    // The keys before the first header, which no section name the plug-in asks for finds.
    std::vector<ScannedKey> beforeFirstHeader;
    // In file order.
    std::vector<ScannedSection> sections;

    // The first section of that name, letter case ignored, as the profile function finds it.
    const ScannedSection* Find(const std::string& section) const;
};

// Larger files are refused: no configuration comes near this size.
constexpr std::uintmax_t LargestConfigurationFile = 4u * 1024 * 1024;

// Reads and scans a file. False, with a one-line reason, when it cannot be read or is no text
// file: too large, or holding NUL bytes without the byte order mark of UTF-16 LE.
bool ScanFile(const std::string& path, ScannedFile& scanned, std::string& error);

// The same over bytes already read.
ScannedFile ScanText(const std::string& bytes);

// Section and key names compared as the profile function compares them: letter case ignored
// by the system's rules (the platform's comparison, which the plug-in's own reading meets).
bool SameIniName(const std::string& a, const std::string& b);

}  // namespace qs
