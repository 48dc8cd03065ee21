// Wording of values, origins and places.
#include "tools/check/Wording.h"


#include "platform/CodePage.h"
#include "text/AsciiCase.h"

namespace qs::check {

// Mode 1 names the system code page, so the reader sees whose bytes are URL-encoded. The default
// branch covers every other value, negatives included.
std::string DescribeEncode(std::int32_t encode) {
    const std::string number = std::to_string(encode);
    switch (encode) {
    case EncodeNone: return number + " (no encoding)";
    case EncodeUrl: return number + " (URL-encoding of " + AnsiCodePageName() + " bytes)";
    case EncodeUtf8Url: return number + " (UTF-8, then URL-encoding)";
    default: return number + " (acts as 0: no encoding)";
    }
}

std::string EncodeOutOfRange(const std::string& key, const std::string& written) {
    return key + "=" + written + " is none of 0, 1 and 2: it acts as 0, no encoding at all";
}

IntegerUse UseOf(const OptionKey& option) {
    // The encoding row is found by comparing its field with the Encode member, so it alone reads
    // as a mode. Any other integer is a switch or a plain number, by the row's kind.
    if (option.field == FieldOf<TPluginOptions>(&TPluginOptions::Encode)) return IntegerUse::EncodingMode;
    return option.kind == ValueKind::Switch ? IntegerUse::Switch : IntegerUse::Number;
}

IntegerUse UseOf(const EntryKey& entry) {
    if (entry.value == FieldOf<TCurrentEntry>(&TCurrentEntry::Encode)) return IntegerUse::EncodingMode;
    return entry.kind == ValueKind::Switch ? IntegerUse::Switch : IntegerUse::Number;
}

std::string DescribeInteger(const OptionKey& option, std::int32_t value) {
    return UseOf(option) == IntegerUse::EncodingMode ? DescribeEncode(value) : std::to_string(value);
}

std::string DescribeInteger(const EntryKey& entry, std::int32_t value) {
    return UseOf(entry) == IntegerUse::EncodingMode ? DescribeEncode(value) : std::to_string(value);
}

std::string FieldName(const EntryKey& entry) {
    return LowerAscii(entry.field);
}

std::string OnOff(bool value) { return value ? "on" : "off"; }

std::string DescribeLocation(const Location& where) {
    std::string text = where.file;
    if (where.line > 0) text += ":" + std::to_string(where.line);
    // Each part is added only when present, and its leading space is dropped when nothing comes
    // before it, so a place holding only a key reads as that key.
    if (!where.section.empty()) text += (text.empty() ? "[" : " [") + where.section + "]";
    if (!where.key.empty()) text += (text.empty() ? "" : " ") + where.key;
    return text;
}

namespace {
std::string KeyPlace(const Location& where) {
    // Unlike DescribeLocation, section and file are always written, even when empty.
    std::string text = where.key + " in [" + where.section + "] of " + where.file;
    if (where.line > 0) text += ", line " + std::to_string(where.line);
    return text;
}
}  // namespace

std::string DescribeOrigin(const Origin& origin) {
    switch (origin.kind) {
    case Origin::BuiltIn: return "built-in default";
    case Origin::Key: return KeyPlace(origin.where);
    case Origin::FallbackKey: return KeyPlace(origin.where) + " (the French fallback)";
    case Origin::Option:
        // An option default without a file came from the built-in options, not from a key.
        return origin.where.file.empty() ? "default: the built-in option"
                                         : "default: " + KeyPlace(origin.where);
    case Origin::Empty: return "no key gives it";
    }
    return std::string();
}

std::string JoinLanguages(const std::vector<std::string>& languages) {
    std::string text;
    // The separator goes only between languages, so one language is written alone and an empty
    // list gives "".
    for (const std::string& language : languages) text += (text.empty() ? "" : ", ") + language;
    return text;
}

}  // namespace qs::check
