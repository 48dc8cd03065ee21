// Cutting an INI file into sections and keys by the profile function's rules. The line grammar
// is text/IniGrammar.h; this adds the look-ups:
// - the lines before the first header form a section without name, which an empty name finds;
// - look-ups trim the asked names, ignore the case of ASCII letters and take the first section
//   and the first key of a name, so a section or key written twice is found at its first place.
#include "platform/posix/ProfileContent.h"

#include "platform/posix/CodePage1252.h"
#include "text/IniGrammar.h"

namespace qs {

namespace {

// Names are compared ignoring the case of ASCII letters only: "\xC9" and "\xE9" differ.
char16_t FoldUnit(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit;
}

// The name as the string functions read it: up to the first zero, letter case folded.
std::u16string FoldedName(std::u16string_view name) {
    std::u16string folded;
    for (char16_t unit : name) {
        if (unit == 0) break;
        folded.push_back(FoldUnit(unit));
    }
    return folded;
}

// The file as UTF-16 units: after the mark of UTF-16 LE, the units that follow; otherwise every
// byte as a Windows-1252 character, a UTF-8 or UTF-16 BE mark included.
std::u16string Decode(const std::string& text) {
    if (!HasIniUtf16Mark(text)) return Widen1252(text.data(), text.size());
    std::u16string out((text.size() - 2) / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned low = static_cast<unsigned char>(text[2 + 2 * i]);
        const unsigned high = static_cast<unsigned char>(text[3 + 2 * i]);
        out[i] = static_cast<char16_t>(high << 8 | low);
    }
    return out;
}

}  // namespace

ProfileContent ProfileContent::Parse(const std::string& bytes) {
    ProfileContent content;
    content.sections_.emplace_back();
    content.firstSection_.emplace(std::u16string(), 0);
    if (bytes.empty()) return content;
    const std::u16string text = Decode(bytes);
    ForEachIniLine(std::u16string_view(text), [&](const IniLine<char16_t>& line) {
        if (line.kind == IniLineKind::Header) {
            ProfileSection section;
            section.name = std::u16string(line.name);
            content.firstSection_.emplace(FoldedName(section.name), content.sections_.size());
            content.sections_.push_back(std::move(section));
            return;
        }
        ProfileKey key;
        key.name = std::u16string(line.name);
        if (line.value) key.value = std::u16string(*line.value);
        ProfileSection& section = content.sections_.back();
        section.firstKey.emplace(FoldedName(key.name), section.keys.size());
        section.keys.push_back(std::move(key));
    });
    return content;
}

const ProfileKey* ProfileContent::Find(std::u16string_view sectionName, std::u16string_view keyName) const {
    const auto section = firstSection_.find(FoldedName(IniName(sectionName)));
    if (section == firstSection_.end()) return nullptr;
    const ProfileSection& found = sections_[section->second];
    const auto key = found.firstKey.find(FoldedName(IniName(keyName)));
    if (key == found.firstKey.end()) return nullptr;
    return &found.keys[key->second];
}

}  // namespace qs
