// The report for people: files, options after each file, the display name, the menu of each
// language with where every field came from, the sections that give no entry, the buttons,
// the try, and the problems, each with its file, line, section and key. The configuration's
// texts are converted to UTF-8 as they are written (Text, Shown); file names and paths are
// UTF-8 already.
#include <sstream>
#include <type_traits>

#include "platform/CodePage.h"
#include "tools/check/ReportWriters.h"
#include "tools/check/Wording.h"
#include "tools/cli/PluginWords.h"
#include "tools/cli/TerminalText.h"

namespace qs::check {

namespace {

// The configuration's text, or words made of it, as UTF-8.
std::string Text(const std::string& ansi) { return AnsiToUtf8(ansi); }

// A value in quotes, its control characters made visible so that it cannot break the layout.
std::string Shown(const std::string& ansi) { return "\"" + cli::VisibleText(ansi) + "\""; }

// The place of a problem or a value, its section and key converted.
Location Readable(Location where) {
    where.section = Text(where.section);
    where.key = Text(where.key);
    return where;
}

// Only the place is converted; the kind is kept, so DescribeOrigin and FieldOrigin still choose
// the same wording for the converted origin.
Origin Readable(Origin origin) {
    origin.where = Readable(origin.where);
    return origin;
}

// UTF-8 text filled with spaces up to width characters.
std::string Pad(std::string text, std::size_t width) {
    // Counts characters, not bytes, so accented text lines up: "été" is 5 bytes but 3 characters,
    // and a width of 10 adds 7 spaces. A text already as wide or wider is returned whole, never
    // cut.
    const std::size_t characters = cli::CharacterCount(text);
    if (characters < width) text.append(width - characters, ' ');
    return text;
}

// An option's value in words; a shortcut with the keys it names.
std::string OptionValue(const OptionKey& option, const OptionsAfterFile& after) {
    const TPluginOptions& v = after.values;
    switch (option.kind) {
    // Each row names its field as a member pointer of the matching type, so v.*field reads that
    // option from the values in force after this file.
    case ValueKind::Integer: return DescribeInteger(option, v.*option.field.integer);
    case ValueKind::Switch: return OnOff(v.*option.field.flag);
    case ValueKind::Text: return Shown(v.*option.field.text);
    // A zero shortcutCode writes "(no key)"; any other adds the keys as written and the code in
    // words.
    case ValueKind::Shortcut:
        return Shown(v.*option.field.text) +
               (after.shortcutCode ? " (" + Text(after.shortcutKeys) + ", " + cli::ShortcutCodeText(after.shortcutCode) + ")" : " (no key)");
    }
    // Reached only for a kind outside the four cases, giving an empty value.
    return std::string();
}

// One block per entry of report.options, in their order, each listing every row of OptionKeys.
// Keys are padded to 10 and values to 40, so the origins form a third column.
void WriteOptions(std::ostringstream& out, const CheckReport& report) {
    for (const OptionsAfterFile& after : report.options) {
        out << "\nOptions in force after " << after.file << "\n";
        for (const OptionKey& option : OptionKeys)
            out << "  " << Pad(option.key, 10) << " " << Pad(OptionValue(option, after), 40) << "  "
                << DescribeOrigin(Readable(after.OriginOf(option))) << "\n";
    }
}

// Where an entry's field came from, its section being named above it.
std::string FieldOrigin(const Origin& origin) {
    // A line of 0 or less is left out, so a value with no known line reads as its key alone.
    const std::string line = origin.where.line > 0 ? ", line " + std::to_string(origin.where.line) : "";
    switch (origin.kind) {
    // The section and file are left out here, unlike in DescribeOrigin, because WriteEntry prints
    // them on the entry's heading line.
    case Origin::Key: return origin.where.key + line;
    case Origin::FallbackKey: return origin.where.key + line + " (French fallback)";
    case Origin::Option:
        // An option default with no file is the plug-in's built-in option; one with a file names
        // the options-section key that set it.
        return origin.where.file.empty() ? "built-in option"
                                         : "[" + std::string(OptionSection) + "] " + origin.where.key + " of " + origin.where.file + line;
    case Origin::BuiltIn: return "built-in";
    case Origin::Empty: break;
    }
    // Origin::Empty and any unknown kind give an empty text, which WriteEntry takes as the sign to
    // write the value alone, without padding or an origin column.
    return std::string();
}

// An entry's value in words, by its row's kind; an optional text left empty is "none".
std::string EntryValue(const EntryKey& key, const TCurrentEntry& values) {
    std::string text;
    // VisitField hands the lambda the field in its own type. if constexpr picks the wording at
    // compile time: bool as on/off, int32 through DescribeInteger, any other type as text.
    VisitField(key.value, values, [&](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>) text = OnOff(value);
        else if constexpr (std::is_same_v<Value, std::int32_t>) text = DescribeInteger(key, value);
        else text = value.empty() && !key.required ? std::string("none") : Shown(value);
    });
    return text;
}

void WriteEntry(std::ostringstream& out, const EntryReport& entry) {
    // The fields are taken once, so the title and every row come from the same copy.
    const TCurrentEntry values = entry.StoredValues();
    out << "  " << entry.position << ". " << Shown(values.Title) << "   [" << Text(entry.section.section) << "] of "
        << entry.section.file;
    if (entry.section.line > 0) out << ", line " << entry.section.line;
    out << "\n";
    for (const EntryKey& key : EntryKeys) {
        const std::string value = EntryValue(key, values);
        const std::string origin = FieldOrigin(Readable(entry.OriginOf(key)));
        // With an origin, the value is padded to 40 so that the origins of all rows start in one
        // column.
        out << "       " << Pad(FieldName(key), 10) << " " << (origin.empty() ? value : Pad(value, 40) + "  " + origin)
            << "\n";
    }
}

// Items and entries share positions, and at() throws std::out_of_range for a try whose position
// the entry list lacks.
void WriteTries(std::ostringstream& out, const LanguageReport& language, const std::string& tried) {
    out << "\nTrying the selection " << Shown(tried) << " in language " << Text(language.code) << "\n";
    for (const TryItem& item : language.tries) {
        out << "  " << item.position << ". " << Shown(language.entries.at(item.position).stored.Title.Str()) << ": "
            << (item.enabled ? "enabled" : "disabled") << (item.enabled || item.why.empty() ? "" : ": " + Text(item.why))
            << "\n";
        // The reason is written once: after "disabled" for a disabled item, or here for an enabled
        // one. The continue skips the address and clipboard lines, which TryEntries fills only for
        // accepted items.
        if (!item.accepted) {
            out << "       a pick is refused" << (item.beeps ? " with a beep" : "")
                << (item.enabled && !item.why.empty() ? ": " + Text(item.why) : "") << "\n";
            continue;
        }
        // The names in "is off" come from the entry key table, so they match the keys the
        // configuration uses.
        out << "       opens     " << (item.opens ? Shown(item.address) : "nothing (" + std::string(EntryKeyOf(&TCurrentEntry::Navigator).field) + " is off)") << "\n";
        // An item that does not open still shows the address that was built, so that it can be
        // checked.
        if (!item.opens) out << "       address   " << Shown(item.address) << " (built, not used)\n";
        out << "       clipboard " << (item.copies ? Shown(item.query) : "nothing (" + std::string(EntryKeyOf(&TCurrentEntry::Clipboard).field) + " is off)") << "\n";
    }
}

void WriteDiagnostic(std::ostringstream& out, const Diagnostic& diagnostic) {
    std::string severity = SeverityName(diagnostic.severity);
    // resize pads shorter names with spaces and cuts longer ones to 7 characters, so every message
    // starts in the same column: "error" becomes "error  ".
    severity.resize(7, ' ');
    out << "  " << severity << " "
        << DescribeLocation(Readable(diagnostic.where)) << ": " << Text(diagnostic.message);
    if (!diagnostic.languages.empty()) out << " [language " << Text(JoinLanguages(diagnostic.languages)) << "]";
    out << "\n";
    if (diagnostic.code == "pattern-refused") {
        // One column per byte, so that the caret stands under the fault.
        std::string pattern = diagnostic.pattern;
        // Control bytes become "?" before conversion, so none of them moves the layout or the
        // caret.
        for (char& c : pattern)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        out << "            " << Text(pattern) << "\n";
        // The 12 spaces match the indent in front of the pattern, so the caret lands under the
        // byte at position, counting from 0.
        out << "            " << std::string(diagnostic.position, ' ') << "^\n";
    }
}

}  // namespace

// Sections follow a fixed order: folder and library, files, options, display names, menus,
// sections without an entry, buttons, tries, problems, and the result. An empty list for passed
// sections, buttons or problems also leaves out its heading.
std::string WriteText(const CheckReport& report) {
    // A fatal report gives only its message; nothing else of the report is written.
    if (!report.fatal.empty()) return "quickseek-check: " + report.fatal + "\n";
    std::ostringstream out;
    // The Wine note appears only when WineVersion returned a version.
    out << "Configuration in " << report.folder << (report.wine.empty() ? "" : " (checked under Wine " + report.wine + ")")
        << "\n";
    const LibraryFile& library = report.library;
    // Absent library: "absent". Present with no version record: "present". Otherwise: its version.
    out << "  " << Pad(library.name, 17)
        << (!library.exists ? "absent" : library.version.empty() ? "present" : "version " + library.version) << "\n";
    for (const ConfigFile& file : report.files) {
        out << "  " << Pad(file.name, 17) << (file.exists ? "read as " + file.encoding : "absent");
        if (file.readAsWindowsDoes)
            out << ", as Windows reads it (the check reads a copy without the byte order mark, which Wine would honour)";
        out << "\n";
    }
    WriteOptions(out, report);

    out << "\nDisplay name\n";
    for (const LanguageReport& language : report.languages) {
        // A language without a display name reads "none"; its origin is still described.
        out << "  " << Text(language.code) << ": "
            << (language.displayName ? Shown(*language.displayName) : std::string("none (the value is empty)")) << "   "
            << DescribeOrigin(Readable(language.displayNameOrigin)) << "\n";
    }
    for (const LanguageReport& language : report.languages) {
        out << "\nMenu in language " << Text(language.code) << ": " << language.entries.size()
            << (language.entries.size() == 1 ? " item" : " items") << "\n";
        for (const EntryReport& entry : language.entries) WriteEntry(out, entry);
    }
    if (!report.passedSections.empty()) {
        out << "\nSections that give no entry\n";
        for (const PassedSection& passed : report.passedSections) {
            out << "  " << DescribeLocation(Readable(passed.where));
            if (!passed.languages.empty()) out << " (language " << Text(JoinLanguages(passed.languages)) << ")";
            out << ": " << Text(passed.reason) << "\n";
        }
    }
    if (!report.buttons.empty()) {
        out << "\nToolbar buttons (without a section, a button is wanted at place 2 only)\n";
        for (const ButtonSection& button : report.buttons) {
            out << "  [" << Text(button.name) << "]\n";
            for (const WrittenButtonKey& key : button.keys)
                out << "       " << Pad(Text(key.key), 10) << " " << Pad(Shown(key.text), 8) << " in " << key.file << ", line "
                    << key.line << "\n";
        }
    }
    // Tries appear only when a selection was given, as one block per language, each with the same
    // selection.
    if (report.tried) {
        for (const LanguageReport& language : report.languages) WriteTries(out, language, *report.tried);
    }

    // Errors and warnings are always counted aloud, even at 0, e.g. "0 errors, 1 warning"; notes
    // appear only when there is at least one.
    const std::size_t errors = report.Count(Severity::Error), warnings = report.Count(Severity::Warning);
    out << "\n";
    if (!report.diagnostics.empty()) {
        out << "Problems, in file and line order\n";
        for (const Diagnostic& diagnostic : report.diagnostics) WriteDiagnostic(out, diagnostic);
    }
    out << "Result: " << errors << (errors == 1 ? " error, " : " errors, ") << warnings
        << (warnings == 1 ? " warning" : " warnings");
    if (const std::size_t notes = report.Count(Severity::Note)) out << ", " << notes << (notes == 1 ? " note" : " notes");
    out << "\n";
    return out.str();
}

}  // namespace qs::check
