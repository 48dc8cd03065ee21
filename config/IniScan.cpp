// Finding the sections and keys of a configuration file, line by line, with the profile
// function's own line grammar (text/IniGrammar.h). Names of UTF-16 files are brought to the
// system's ANSI code page, as the plug-in's reader gets them.
#include "config/IniScan.h"

#include <filesystem>
#include <fstream>

#include "platform/CodePage.h"
#include "platform/TextCompare.h"
#include "text/Utf8.h"

namespace qs {

namespace {

// Both overloads let Scan narrow names and values whatever its unit type; a byte file's text is
// copied as it stands.
std::string Narrow(std::string_view text) { return std::string(text); }

// Names and values of a UTF-16 file are brought to the ANSI code page here, so they compare like
// the plug-in's own reads.
std::string Narrow(std::u16string_view text) { return Utf16ToAnsi(text); }

// Starts at byte 2 to pass over the byte order mark and pairs bytes low first: 0x41 0x00 gives
// unit 0x0041. A trailing odd byte is dropped.
std::u16string Utf16LeUnits(const std::string& bytes) {
    std::u16string units;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const unsigned low = static_cast<unsigned char>(bytes[i]), high = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(high << 8 | low));
    }
    return units;
}

template <typename Unit>
void Scan(std::basic_string_view<Unit> text, ScannedFile& scanned) {
    // Reassigned right after each push_back, because adding a section may move the earlier ones
    // and would leave an older pointer dangling.
    ScannedSection* current = nullptr;
    ForEachIniLine(text, [&](const IniLine<Unit>& line) {
        if (line.kind == IniLineKind::Header) {
            scanned.sections.push_back(ScannedSection{Narrow(line.name), line.number, {}});
            current = &scanned.sections.back();
            return;
        }
        // A line without "=" keeps an empty value, with hasEquals telling it apart from an empty
        // value written after "=".
        ScannedKey key{Narrow(line.name), line.value.has_value(), line.value ? Narrow(*line.value) : std::string(),
                       line.number, line.brokenHeader, {}};
        // Only UTF-16 files keep the units as written, since narrowing to the code page can lose
        // characters; byte files leave writtenValue empty.
        if constexpr (sizeof(Unit) == 2) {
            if (line.value) key.writtenValue.assign(line.value->begin(), line.value->end());
        }
        (current ? current->keys : scanned.beforeFirstHeader).push_back(std::move(key));
    });
}

// The first line holding a character beyond ASCII, for a file whose bytes are all valid UTF-8.
void FindUtf8(const std::string& bytes, ScannedFile& scanned) {
    // Nothing is recorded unless the whole file decodes as UTF-8.
    if (!IsValidUtf8(bytes)) return;
    std::size_t first = 0;
    while (first < bytes.size() && static_cast<unsigned char>(bytes[first]) < 0x80) ++first;
    // A file of ASCII alone has no line to point at.
    if (first == bytes.size()) return;
    ForEachIniLine(std::string_view(bytes), [&](const IniLine<char>& line) {
        // The line's offset in bytes, which holds because line.text views into bytes itself.
        const std::size_t begin = static_cast<std::size_t>(line.text.data() - bytes.data());
        // The check on 0 keeps the first matching line; line numbers start at 1.
        if (scanned.firstUtf8Line == 0 && first >= begin && first < begin + line.text.size()) {
            scanned.firstUtf8Line = line.number;
            scanned.firstUtf8Text = std::string(line.text);
        }
    });
}

}  // namespace

bool SameIniName(const std::string& a, const std::string& b) { return EqualIgnoringCase(a, b); }

const ScannedKey* ScannedSection::Find(const std::string& key) const {
    // A linear scan that returns the first match, so a later duplicate name is never found.
    for (const ScannedKey& candidate : keys)
        if (SameIniName(candidate.name, key)) return &candidate;
    return nullptr;
}

const ScannedSection* ScannedFile::Find(const std::string& section) const {
    for (const ScannedSection& candidate : sections)
        if (SameIniName(candidate.name, section)) return &candidate;
    return nullptr;
}

ScannedFile ScanText(const std::string& bytes) {
    ScannedFile scanned;
    // A UTF-16 file returns early: the ignored-mark and UTF-8 checks apply only to byte files.
    if (HasIniUtf16Mark(bytes)) {
        scanned.encoding = FileEncoding::Utf16Le;
        const std::u16string units = Utf16LeUnits(bytes);
        Scan(std::u16string_view(units), scanned);
        return scanned;
    }
    scanned.ignoredMark = IgnoredMarkOf(bytes);
    Scan(std::string_view(bytes), scanned);
    if (scanned.ignoredMark == IgnoredMark::Utf8) {
        // The header the plug-in would see on line 1 without the mark's three bytes.
        bool onFirstLine = true;
        // Only the first line is looked at; onFirstLine turns false after the first callback.
        ForEachIniLine(std::string_view(bytes).substr(3), [&](const IniLine<char>& line) {
            if (onFirstLine && line.number == 1 && line.kind == IniLineKind::Header) scanned.headerBehindMark = line.name;
            onFirstLine = false;
        });
    }
    if (scanned.ignoredMark == IgnoredMark::None) FindUtf8(bytes, scanned);
    return scanned;
}

bool ScanFile(const std::string& path, ScannedFile& scanned, std::string& error) {
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) {
        error = "cannot be opened for reading";
        return false;
    }
    std::string bytes;
    char buffer[65536];
    // The gcount test keeps the last partial chunk. The size check runs after each chunk, so a
    // file may be read at most one buffer past the limit before it is refused.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > LargestConfigurationFile) {
            error = "is larger than 4 MiB: not a configuration file";
            return false;
        }
    }
    // Tells a read error from an ordinary end of file.
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    const std::size_t zero = bytes.find('\0');
    // A UTF-16 LE file holds zero bytes in its units, so only one with its mark is let through.
    if (zero != std::string::npos && !HasIniUtf16Mark(bytes)) {
        const bool bigEndian = IgnoredMarkOf(bytes) == IgnoredMark::Utf16BigEndian;
        error = "holds NUL bytes (bytes of value zero; the first at offset " + std::to_string(zero) +
                "): not a text file" +
                (bigEndian ? "; it is saved as UTF-16 BE, which the plug-in cannot read: save it as ANSI, or as "
                             "Unicode (which Notepad calls UTF-16 LE)"
                           : "; a file saved as UTF-16 LE needs its byte order mark");
        return false;
    }
    // On every failure above, scanned is left as the caller passed it.
    scanned = ScanText(bytes);
    return true;
}

}  // namespace qs
