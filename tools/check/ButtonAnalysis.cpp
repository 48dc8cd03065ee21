// Button sections of both files, compared key by key through the plug-in's reader.
#include "tools/check/ButtonAnalysis.h"

#include <algorithm>

#include "config/IniFile.h"
#include "config/IniInteger.h"
#include "config/LoadObserver.h"
#include "config/Schema.h"
#include "tools/check/SectionRules.h"

namespace qs::check {

namespace {

// The other file's state in a message: its text in quotes, or "absent".
std::string Describe(const KeyText& text) { return text.present ? "written " + Quoted(text.text) : "absent"; }

}  // namespace

// Two passes: first the button section names from all existing files, then each key of ButtonKeys
// in each named section, read from each file.
std::vector<ButtonSection> AnalyzeButtons(const CheckContext& context, Findings& findings) {
    std::vector<std::string> names;
    for (const FileContext& file : context.files) {
        if (!file.exists) continue;
        for (const ScannedSection& section : file.scan.sections) {
            // A name that SameIniName finds equal to one already kept is not added again, so a
            // section written in both files is checked once, under the spelling seen first.
            const bool known = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameIniName(n, section.name); });
            if (IsButtonSectionName(section.name) && !known) names.push_back(section.name);
        }
    }
    std::vector<ButtonSection> buttons;
    for (const std::string& name : names) {
        ButtonSection button{name, {}};
        for (const qs::ButtonKey& row : ButtonKeys) {
            const char* const key = row.key;
            // Index 0 and 1 follow context.files. A file that does not exist leaves its entry as
            // constructed.
            KeyText texts[2];
            for (std::size_t i = 0; i < context.files.size() && i < 2; ++i) {
                const FileContext& file = context.files[i];
                if (!file.exists) continue;
                texts[i] = ReadKeyText(IniFile(file.path), name, key);
                if (!texts[i].present) continue;
                const Location where = file.Where(name, key);
                // Each key that is written is recorded with its file and line, whether or not the
                // two files agree.
                button.keys.push_back(WrittenButtonKey{file.name, key, texts[i].text, where.line});
                // Keys whose kind is not Text must parse as integers; each file that breaks this
                // gets its own warning.
                if (row.kind != ValueKind::Text && !ParseIniInteger(texts[i].text)) {
                    findings.Add(Severity::Warning, "value-not-integer", where,
                                 std::string(key) + "=" + texts[i].text + " is not an integer, so the default applies");
                }
            }
            // Both absent, or both written with the same text: nothing to report for this key.
            if (texts[0].present == texts[1].present && texts[0].text == texts[1].text) continue;
            // Otherwise each file that writes the key gets a warning at its own line, saying what
            // the other file holds.
            for (std::size_t i = 0; i < 2; ++i) {
                if (!texts[i].present) continue;
                const FileContext& file = context.files[i];
                const FileContext& other = context.files[1 - i];
                const std::string otherState =
                    other.exists ? "in " + other.name + " it is " + Describe(texts[1 - i]) : other.name + " does not exist";
                // The wording depends only on the file's index: the first file and the second are
                // described by when each is the one named last.
                const std::string when = i == 0 ? "when the host asked for the plug-in's name after Init"
                                                 : "when Init ran after the host asked for the plug-in's name";
                findings.Add(Severity::Warning, "button-keys-not-read", file.Where(name, key),
                             "[" + name + "] " + key + " is read from " + file.name + " only " + when +
                                 ": the button keys come from the configuration file named last, and " + otherState +
                                 "; write the same button sections in both files");
            }
        }
        buttons.push_back(std::move(button));
    }
    return buttons;
}

}  // namespace qs::check
