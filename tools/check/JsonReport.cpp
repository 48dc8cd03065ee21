// The report for tools: one JSON object with the same content as the text.
#include <sstream>
#include <type_traits>

#include "platform/CodePage.h"
#include "text/Hex.h"
#include "tools/check/ReportWriters.h"
#include "tools/check/Wording.h"

namespace qs::check {

namespace {

// Builds JSON literals as strings: String takes configuration text in the ANSI code page and
// converts it before escaping, Utf8 escapes text that is already UTF-8, and Bool writes the bare
// literal.
class Json {
public:
    // A string of the configuration, in the ANSI code page: converted to UTF-8 first, since a
    // backslash byte may be the second byte of a double-byte character.
    static std::string String(const std::string& ansi) { return Utf8(AnsiToUtf8(ansi)); }
    // A string already in UTF-8 (a file name, a path, a message about them).
    static std::string Utf8(const std::string& utf8) { return "\"" + Escaped(utf8) + "\""; }
    static std::string Bool(bool value) { return value ? "true" : "false"; }

private:
    // Works byte by byte, so the bytes of a multi-byte UTF-8 sequence, all 0x80 or above, pass
    // through unchanged. Only the quote, the backslash, control bytes and DEL are escaped.
    static std::string Escaped(const std::string& text) {
        std::string out;
        for (unsigned char c : text) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20 || c == 0x7F) {
                out += "\\u00";
                out += LowerHexDigit(c >> 4);
                out += LowerHexDigit(c);
            } else {
                out += static_cast<char>(c);
            }
        }
        return out;
    }
};

// Gives the word written in an origin's "from" member. Empty is reported as "none", not "empty".
const char* OriginKind(Origin::Kind kind) {
    switch (kind) {
    case Origin::BuiltIn: return "built-in";
    case Origin::Key: return "key";
    case Origin::FallbackKey: return "fallback-key";
    case Origin::Option: return "option";
    case Origin::Empty: return "none";
    }
    // Reached only for a value outside the enumerators, which then reads as an empty "from".
    return "";
}

// The file name is already UTF-8, while section and key come from the configuration in ANSI and so
// go through Json::String. The line is written as a bare number.
std::string LocationJson(const Location& where) {
    return "{\"file\":" + Json::Utf8(where.file) + ",\"section\":" + Json::String(where.section) +
           ",\"key\":" + Json::String(where.key) + ",\"line\":" + std::to_string(where.line) + "}";
}

// The "at" member is left out whenever the origin names no file, so a reader of the report must
// treat it as optional.
std::string OriginJson(const Origin& origin) {
    std::string out = std::string("{\"from\":\"") + OriginKind(origin.kind) + "\"";
    if (!origin.where.file.empty()) out += ",\"at\":" + LocationJson(origin.where);
    return out + "}";
}

// Language codes are configuration text, hence the ANSI conversion of each.
std::string Languages(const std::vector<std::string>& languages) {
    std::string out = "[";
    for (std::size_t i = 0; i < languages.size(); ++i) out += (i ? "," : "") + Json::String(languages[i]);
    return out + "]";
}

// Serialises every item with the given writer and puts a comma before every item but the first. An
// empty vector gives [].
template <typename Item, typename Write>
std::string Array(const std::vector<Item>& items, Write write) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + write(items[i]);
    return out + "]";
}

// The value must already be valid JSON, as ValueJson produces. It is paired with its origin under
// fixed member names.
std::string Field(const std::string& value, const Origin& origin) {
    return "{\"value\":" + value + ",\"origin\":" + OriginJson(origin) + "}";
}

// A key's value as JSON, by the type of the field it fills: a number, a boolean or a string.
template <typename Record>
std::string ValueJson(const FieldOf<Record>& field, const Record& values) {
    std::string json;
    // VisitField hands the lambda the field's own type. Anything that is neither bool nor int32
    // goes to Json::String, so a new field type must convert to std::string.
    VisitField(field, values, [&json](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>) json = Json::Bool(value);
        else if constexpr (std::is_same_v<Value, std::int32_t>) json = std::to_string(value);
        else json = Json::String(value);
    });
    return json;
}

// "after" names the file after which these values hold. Each row of OptionKeys then becomes a
// member named by its key, in table order, followed by the parsed shortcut code and its key names.
std::string OptionsJson(const OptionsAfterFile& after) {
    std::string out = "{\"after\":" + Json::Utf8(after.file);
    for (const OptionKey& option : OptionKeys)
        out += "," + Json::String(option.key) + ":" + Field(ValueJson(option.field, after.values), after.OriginOf(option));
    return out + ",\"shortcut_code\":" + std::to_string(after.shortcutCode) +
           ",\"shortcut_keys\":" + Json::String(after.shortcutKeys) + "}";
}

// One member per row of EntryKeys, named as the text report names the field.
std::string EntryJson(const EntryReport& entry) {
    // The stored values are taken once, so every key below reads the same record.
    const TCurrentEntry values = entry.StoredValues();
    std::string out = "{\"position\":" + std::to_string(entry.position) + ",\"section\":" + LocationJson(entry.section);
    for (const EntryKey& key : EntryKeys)
        out += ",\"" + FieldName(key) + "\":" + Field(ValueJson(key.value, values), entry.OriginOf(key));
    return out + "}";
}

// "opens", "address" and "clipboard" are null unless the try was accepted. "opens" and "clipboard"
// further need opens or copies, and "opens" carries the address rather than a boolean. "why" is
// null when empty.
std::string TryJson(const TryItem& item) {
    return "{\"position\":" + std::to_string(item.position) + ",\"enabled\":" + Json::Bool(item.enabled) +
           ",\"accepted\":" + Json::Bool(item.accepted) + ",\"beeps\":" + Json::Bool(item.beeps) +
           ",\"opens\":" + (item.accepted && item.opens ? Json::String(item.address) : "null") +
           ",\"address\":" + (item.accepted ? Json::String(item.address) : "null") +
           ",\"clipboard\":" + (item.accepted && item.copies ? Json::String(item.query) : "null") +
           ",\"why\":" + (item.why.empty() ? "null" : Json::String(item.why)) + "}";
}

std::string LanguageJson(const LanguageReport& language) {
    std::string out = "{\"code\":" + Json::String(language.code) + ",\"display_name\":" +
                      (language.displayName ? Json::String(*language.displayName) : "null") +
                      ",\"display_name_origin\":" + OriginJson(language.displayNameOrigin) +
                      ",\"menu\":" + Array(language.entries, EntryJson);
    // The menu entries and the tries are both arrays, written in the order the report holds them.
    out += ",\"try\":" + Array(language.tries, TryJson);
    return out + "}";
}

std::string DiagnosticJson(const Diagnostic& d) {
    std::string out = std::string("{\"severity\":\"") + SeverityName(d.severity) +
                      "\",\"code\":" + Json::String(d.code) + ",\"at\":" + LocationJson(d.where) +
                      ",\"message\":" + Json::String(d.message) + ",\"languages\":" + Languages(d.languages);
    // Only this diagnostic code carries the pattern and the character position.
    if (d.code == "pattern-refused")
        // Counted from 1, as the text report counts characters.
        out += ",\"pattern\":" + Json::String(d.pattern) + ",\"character\":" + std::to_string(d.position + 1);
    return out + "}";
}

}  // namespace

// "folder" and "exit_code" are always written. When report.fatal is set, the object closes right
// after "fatal", so a reader must test for "fatal" before expecting any other member.
std::string WriteJson(const CheckReport& report) {
    std::ostringstream out;
    out << "{\"folder\":" << Json::Utf8(report.folder) << ",\"exit_code\":" << report.ExitCode();
    if (!report.fatal.empty()) {
        out << ",\"fatal\":" << Json::Utf8(report.fatal) << "}\n";
        return out.str();
    }
    // No Wine value in the report is written as null rather than as an empty string.
    out << ",\"wine\":" << (report.wine.empty() ? "null" : Json::Utf8(report.wine));
    const LibraryFile& library = report.library;
    out << ",\"library\":{\"name\":" << Json::Utf8(library.name) << ",\"path\":" << Json::Utf8(library.path)
        << ",\"exists\":" << Json::Bool(library.exists)
        << ",\"version\":" << (library.version.empty() ? "null" : Json::Utf8(library.version)) << "}";
    out << ",\"files\":" << Array(report.files, [](const ConfigFile& f) {
        return "{\"name\":" + Json::Utf8(f.name) + ",\"path\":" + Json::Utf8(f.path) +
               ",\"exists\":" + Json::Bool(f.exists) +
               ",\"encoding\":" + (f.exists ? Json::Utf8(f.encoding) : "null") +
               ",\"read_as_windows_does\":" + Json::Bool(f.readAsWindowsDoes) + "}";
    });
    out << ",\"options\":" << Array(report.options, OptionsJson);
    out << ",\"languages\":" << Array(report.languages, LanguageJson);
    out << ",\"passed_over\":" << Array(report.passedSections, [](const PassedSection& p) {
        return "{\"at\":" + LocationJson(p.where) + ",\"reason\":" + Json::String(p.reason) +
               ",\"languages\":" + Languages(p.languages) + "}";
    });
    out << ",\"buttons\":" << Array(report.buttons, [](const ButtonSection& b) {
        return "{\"section\":" + Json::String(b.name) + ",\"keys\":" + Array(b.keys, [](const WrittenButtonKey& k) {
                   return "{\"file\":" + Json::Utf8(k.file) + ",\"key\":" + Json::String(k.key) +
                          ",\"value\":" + Json::String(k.text) + ",\"line\":" + std::to_string(k.line) + "}";
               }) + "}";
    });
    out << ",\"tried\":" << (report.tried ? Json::String(*report.tried) : "null");
    // Each count comes from report.Count per severity, not from the diagnostics array below.
    out << ",\"errors\":" << report.Count(Severity::Error) << ",\"warnings\":" << report.Count(Severity::Warning)
        << ",\"notes\":" << report.Count(Severity::Note);
    // Closes the object and ends with a newline, as the fatal branch does.
    out << ",\"diagnostics\":" << Array(report.diagnostics, DiagnosticJson) << "}\n";
    return out.str();
}

}  // namespace qs::check
