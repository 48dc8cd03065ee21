// The "OPTION" sections: each key a file gives replaces the value held before, unless it does
// not parse, in which case the value held before stays without a word from the plug-in.
#include "tools/check/OptionsAnalysis.h"

#include <type_traits>

#include "config/IniInteger.h"
#include "config/Schema.h"
#include "shortcut/MyShortcut.h"
#include "tools/check/SectionRules.h"
#include "tools/check/Suggestions.h"
#include "tools/check/Wording.h"

namespace qs::check {

namespace {

// Looked up once, for CheckShortcuts.
const OptionKey& ShortcutOption = OptionKeyOf(&TPluginOptions::Shortcut);

// An option's value in words.
std::string ValueInWords(const OptionKey& option, const TPluginOptions& values) {
    // Switches read as on or off, integers as digits, and texts quoted.
    std::string words;
    VisitField(option.field, values, [&words](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>) words = OnOff(value);
        else if constexpr (std::is_same_v<Value, std::int32_t>) words = std::to_string(value);
        else words = Quoted(value);
    });
    return words;
}

void CheckOptionKey(const FileContext& file, const RecordedOptionKey& recorded, const OptionsAfterFile& before,
                    OptionsAfterFile& after, Findings& findings) {
    // A key the file does not write leaves its origin as it was carried over from the file before.
    if (!recorded.text.present) return;
    const OptionKey& option = *recorded.option;
    const std::string key = option.key;
    const std::string& text = recorded.text.text;
    const Location where = file.Where(OptionSection, key);
    Origin& origin = after.OriginOf(option);
    // A text is taken as it is written.
    if (option.kind == ValueKind::Text || option.kind == ValueKind::Shortcut) {
        origin = Origin{Origin::Key, where};
        return;
    }
    const std::optional<std::int32_t> value = ParseIniInteger(text);
    // A key that does not parse leaves both the value and the origin inherited from before.
    if (!value) {
        // A comment after the value has a warning of its own.
        if (TrailingCommentAt(text) != std::string::npos) return;
        // Looks for an integer the word may stand for. When one is found, the message ends with
        // the key written with that number.
        const std::optional<int> meant = IntegerForWord(UseOf(option), text);
        findings.Add(Severity::Warning, "value-not-integer", where,
                     key + "=" + text + " is not an integer" +
                         (option.kind == ValueKind::Switch ? " (a switch is written 1 for on or 0 for off)" : "") +
                         ", so " + key + " keeps the value it held before: " + ValueInWords(option, before.values) +
                         (before.file.empty() ? " (built-in)" : "") +
                         (meant ? "; write " + key + "=" + std::to_string(*meant) : std::string()));
        return;
    }
    // The origin moves only once the text has parsed as an integer.
    origin = Origin{Origin::Key, where};
    // An encoding mode outside EncodeNone to EncodeUtf8Url still counts as written by this key;
    // only a warning is added.
    if (UseOf(option) == IntegerUse::EncodingMode && (*value < EncodeNone || *value > EncodeUtf8Url)) {
        findings.Add(Severity::Warning, "encode-out-of-range", where, EncodeOutOfRange(key, text));
    }
}

// Every shortcut a file writes that names no key: the one in force registers no shortcut, an
// earlier one would as soon as the later file no longer replaced it.
void CheckShortcuts(const std::vector<OptionsAfterFile>& timeline, Findings& findings) {
    for (std::size_t i = 0; i < timeline.size(); ++i) {
        const OptionsAfterFile& after = timeline[i];
        const Origin& origin = after.OriginOf(ShortcutOption);
        // The shortcut counts only when a key in this very file wrote it, not when it was
        // inherited from an earlier file.
        const bool written = origin.kind == Origin::Key && origin.where.file == after.file;
        // A shortcut code of 0 is what ParseShortcut gives when the text names no key.
        if (!written || after.shortcutCode != 0) continue;
        const std::string key = ShortcutOption.key;
        const std::string& text = after.values.Shortcut;
        std::string message =
            text.empty() ? key + " is empty, so no shortcut is registered: the first entry runs from the menu only"
                         : key + "=" + text +
                               " names no key, so no shortcut is registered; write modifiers Maj+ Ctrl+ Alt+ (or ^) "
                               "and a key name as this system names it, such as " + TPluginOptions().Shortcut +
                               ", with no spaces";
        // A suggestion is sought only for non-empty text. Its notes follow in one parenthesis, so
        // two notes read " (n1, n2)".
        if (const std::optional<ShortcutFix> fix = text.empty() ? std::nullopt : FixShortcut(text)) {
            message += "; here write " + key + "=" + fix->text;
            for (std::size_t n = 0; n < fix->notes.size(); ++n) message += (n == 0 ? " (" : ", ") + fix->notes[n];
            if (!fix->notes.empty()) message += ")";
        }
        const OptionsAfterFile& last = timeline.back();
        // When the last file's shortcut came from another file, that later value is what is in
        // force, and the message says so.
        if (&last != &after && last.OriginOf(ShortcutOption).where.file != after.file) {
            message += " (for now " + last.file + " replaces it with " + Quoted(last.values.Shortcut) + ")";
        }
        findings.Add(Severity::Warning, "shortcut-names-no-key", origin.where, std::move(message));
    }
}

}  // namespace

// The first entry with that file name, or null.
const OptionsAfterFile* OptionsAfter(const std::vector<OptionsAfterFile>& options, const std::string& file) {
    for (const OptionsAfterFile& after : options)
        if (after.file == file) return &after;
    return nullptr;
}

// One entry per file that exists and that the context knows, in load order. Each entry starts as a
// copy of the one before, so origins carry over from file to file. Its values are taken whole from
// the load, and only its origins are set by CheckOptionKey.
std::vector<OptionsAfterFile> AnalyzeOptions(const LoadRecord& record, const CheckContext& context, Findings& findings) {
    std::vector<OptionsAfterFile> timeline;
    OptionsAfterFile current;  // the built-in options, each of built-in origin
    for (const RecordedFile& recorded : record.files) {
        if (!recorded.exists) continue;
        const FileContext* file = context.File(recorded.path);
        if (file == nullptr) continue;
        OptionsAfterFile after = current;
        after.file = file->name;
        after.values = recorded.after;
        for (const RecordedOptionKey& option : recorded.optionKeys) CheckOptionKey(*file, option, current, after, findings);
        // The shortcut is parsed from the final values, so it reflects every key this file wrote.
        after.shortcutCode = ParseShortcut(after.values.Shortcut);
        after.shortcutKeys = after.shortcutCode ? FormatShortcut(after.shortcutCode) : std::string();
        timeline.push_back(after);
        current = std::move(after);
    }
    // Runs after the loop, because each warning needs the last entry of the timeline.
    CheckShortcuts(timeline, findings);
    return timeline;
}

}  // namespace qs::check
