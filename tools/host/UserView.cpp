// The user view: what a person sees of the plug-in, in plain words: the menu, what each click
// does and why one is refused (from the host's own reading of the configuration with the
// plug-in's code), the shortcut, the buttons, the name and the about box.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "platform/CodePage.h"
#include "tools/cli/PluginWords.h"
#include "tools/cli/TerminalText.h"
#include "tools/host/HostState.h"
#include "tools/host/SessionView.h"
#include "tools/host/ShellOutcome.h"

namespace host {

namespace {

namespace fs = std::filesystem;

// How long a pass-on run waits for a started browser to say whether it managed.
constexpr std::chrono::milliseconds BrowserOutcomeWait{3000};

// A text of the plug-in or its configuration (the ANSI code page): the characters themselves
// in UTF-8, control characters escaped. Paths and the host's own words are UTF-8 already.
std::string Shown(const std::string& ansi) { return qs::cli::VisibleText(ansi); }
// The quotes go around the converted text, so a quote inside it is shown as it is.
std::string ShownQuoted(const std::string& ansi) { return "\"" + Shown(ansi) + "\""; }

// Plural(1, "item", "items") gives "1 item"; 0 and 2 give "0 items" and "2 items".
std::string Plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The text a clipboard tool received, back in the plug-in's code page.
std::string FromDesktopText(const std::string& text) {
    // The received text is run through AsDesktopText as if it were ANSI: unchanged means either
    // Windows, where the text already is ANSI, or plain ASCII, which reads the same in both; a
    // change means it arrived as UTF-8 and is converted back, keeping the UTF-8 text when the
    // conversion fails.
    const std::string ansi = DesktopRecorder::AsDesktopText(text);
    if (ansi == text) return text;  // the desktop takes the ANSI code page as it is
    std::optional<std::string> converted = qs::Utf8ToAnsi(text);
    return converted ? *converted : text;
}

// Buffers menu items until the menu ends, explains each pick from the host's reading of the
// configuration and the desktop record, and advances the context's reported counts so neither view
// repeats a record; every report clears the host calls it does not show.
class UserView final : public SessionView {
public:
    explicit UserView(SessionContext& context) : context_(context) {}

    // Every missing export is named before Start gives up, so one run lists all of them.
    bool Start() override {
        PluginLibrary& library = context_.library;
        bool complete = true;
        for (int i = 0; i < PluginExportCount; ++i) {
            if (library.ExportByName(PluginExportNames[i]) == nullptr) {
                qs::cli::PrintLine(std::string(PluginLibrary::FileName()) + " lacks the export " + PluginExportNames[i] +
                                   ": it is not a Quickseek plug-in");
                complete = false;
            }
        }
        if (!complete) return false;
        const HostScript& script = Script();
        const SessionSettings& settings = context_.settings;
        if (settings.staged)
            qs::cli::PrintLine(std::string(PluginLibrary::FileName()) + " loaded, with the configuration files of " +
                               settings.shownFolder);
        else
            qs::cli::PrintLine(std::string(PluginLibrary::FileName()) + " loaded from " + settings.shownFolder);
        // A fixed three-byte array, zero-filled: languageBytes "en" plus its zero give 'e', 'n',
        // 0, and fewer bytes leave zeros behind.
        char language[3] = {};
        for (std::size_t i = 0; i < 3 && i < script.languageBytes.size(); ++i) language[i] = script.languageBytes[i];
        const std::uint32_t* version = script.versionWords;
        // The version words are unpacked the way SetHostVersion packs them: the default words
        // print as 1.8.0.2.
        qs::cli::PrintLine("The host reports the language " + Shown(qs::LanguageCodeFromHost(language)) +
                           ", the version " + std::to_string(version[0] >> 16) + "." +
                           std::to_string(version[0] & 0xFFFF) + "." + std::to_string(version[1] >> 16) + "." +
                           std::to_string(version[1] & 0xFFFF) + ", and " +
                           (script.selection && !script.selection->empty()
                                ? "the selection " + ShownQuoted(*script.selection)
                                : std::string("no selection")) +
                           ".");
        if (settings.dryRun)
            qs::cli::PrintLine("Dry run: addresses and clipboard texts are shown, nothing is opened or copied.");
        return true;
    }

    void Command(const std::string& command, const std::string& heading) override {
        // A pick names its item in its heading; "status" names its parts itself.
        if (command != "click" && command != "shortcut") qs::cli::PrintLine(heading);
        // "status" prints its own heading, then part headings at the old indentation (outer_) and
        // their lines two spaces deeper; nested_ keeps Picked from printing a second heading under
        // the "click 0" part.
        if (command == "status") {
            outer_ = indent_;
            indent_ += "  ";
            nested_ = true;
        }
    }
    // Part headings stay at the command's indentation, above their deeper lines.
    void BeginPart(const std::string& heading) override { qs::cli::PrintLine(outer_ + heading); }
    // Back to the indentation of lines under a command, ready for the next one.
    void EndParts() override {
        indent_ = outer_;
        nested_ = false;
    }

    // Only files that exist are named, joined by "and", each with its count, for example "read A
    // (3 items) and B (1 item)"; the total afterwards counts menu items, not file entries.
    void Initialized(bool first) override {
        Script().ClearCalls();
        // Says why a second init shows nothing instead of repeating the first reading.
        if (!first) return qs::cli::PrintLine(indent_ + "nothing new: the plug-in reads its configuration once per load");
        const ConfigurationReading& configuration = context_.configuration;
        std::string files;
        std::size_t found = 0;
        for (const FileReading& file : configuration.Files()) {
            if (!file.exists) continue;
            files += std::string(found++ ? " and " : "") + fs::u8path(file.path).filename().u8string() + " (" +
                     Plural(file.entries, "item", "items") + ")";
        }
        // With neither file present the report names both expected files and the folder shown to
        // the user, not the staged copy.
        if (found == 0)
            return qs::cli::PrintLine(indent_ + "neither " + qs::MainConfigFile + " nor " + qs::PersonalConfigFile + " is in " +
                                      context_.settings.shownFolder + ": the menu stays empty");
        qs::cli::PrintLine(indent_ + "read " + files + " from " + context_.settings.shownFolder + ": " +
                           Plural(configuration.EntryCount(), "menu item", "menu items"));
    }

    // Items are held back until the missing one arrives, because column widths need every caption;
    // the buffer is emptied for the next menu command.
    void MenuItem(const MenuAnswer& answer) override {
        Script().ClearCalls();
        if (answer.exists) return menu_.push_back(answer);
        PrintMenu();
        menu_.clear();
    }

    void Picked(const PickAnswer& pick) override {
        // The title comes from the host's reading of the configuration, not from the plug-in's
        // caption; without an entry the heading has only the number.
        const qs::TSearchEntry* entry = context_.configuration.Entry(pick.index);
        std::string heading = pick.byShortcut ? "shortcut: runs item 0" : "click " + std::to_string(pick.index);
        if (entry) heading += (pick.byShortcut ? ", " : ": ") + Shown(entry->Title.Str());
        if (!nested_) qs::cli::PrintLine(heading);
        // A false answer is reported, and the pick is still explained from the plan and the
        // desktop record.
        if (!pick.answer) qs::cli::PrintLine(indent_ + "the plug-in answered false, which it never should");
        ReportPick(pick.plan, pick.expectedShellCalls, pick.expectedCopies);
    }

    void Registered(std::int32_t answer) override {
        std::optional<std::uint32_t> code;
        // The last matching call wins; calls with another argument count are ignored, and none at
        // all means no shortcut was registered.
        for (const HostCall& call : Script().calls)
            if (call.function == "GestionRaccourciPlugin" && call.arguments.size() == 3)
                code = static_cast<std::uint32_t>(call.arguments[2]);
        Script().ClearCalls();
        const ConfigurationReading& configuration = context_.configuration;
        // Before Init the default options' shortcut is shown, marked "built in"; afterwards the
        // configuration's, with its key.
        const std::string text = configuration.IsRead() ? configuration.Options().Shortcut : qs::TPluginOptions().Shortcut;
        const std::string shortcut =
            "the shortcut " + Shown(text) + (configuration.IsRead() ? std::string(" (") + qs::OptionKeyOf(&qs::TPluginOptions::Shortcut).key + ")" : " (built in)");
        if (!code) return qs::cli::PrintLine(indent_ + "the plug-in registered no shortcut");
        // Code 0 is a registration that names no key.
        if (*code == 0)
            return qs::cli::PrintLine(indent_ + shortcut + " names no key: the host is given the code 0, no shortcut" +
                                      " (host's answer: " + std::to_string(answer) + ")");
        // Only the low 16 bits of the recorded code are put into words.
        qs::cli::PrintLine(indent_ + shortcut + " is registered with the host as the code " +
                           qs::cli::ShortcutCodeText(static_cast<std::uint16_t>(*code)) + " (host's answer: " +
                           std::to_string(answer) + ")");
    }

    void ButtonAsked(const ButtonAnswer& button) override {
        Script().ClearCalls();
        // A button not wanted prints only its place; icon and other outputs are not shown.
        if (!button.wanted) return qs::cli::PrintLine(indent_ + "no button at place " + std::to_string(button.place));
        qs::cli::PrintLine(indent_ + "a button at place " + std::to_string(button.place) + ": bitmap " +
                           Shown(button.bitmap) + ", icon " + std::to_string(button.icon) + ", position " +
                           std::to_string(button.position) + ", " +
                           Plural(static_cast<std::size_t>(std::max(button.count, 0)), "menu item", "menu items"));
    }

    void Named(const NameAnswer& name) override {
        Script().ClearCalls();
        if (!name.copied) return qs::cli::PrintLine(indent_ + "no name: the display name is empty");
        qs::cli::PrintLine(indent_ + ShownQuoted(name.name));
    }

    void AboutShown(const std::vector<MessageBoxText>& boxes) override {
        Script().ClearCalls();
        // An empty list means ShowInformation showed no box during the capture.
        if (boxes.empty()) return qs::cli::PrintLine(indent_ + "no box was shown");
        for (const MessageBoxText& box : boxes) {
            qs::cli::PrintLine(indent_ + "[" + Shown(box.caption) + "]");
            // The box breaks its lines at CR LF.
            std::size_t start = 0;
            // Splits at each CR LF: "a\r\n\r\nb" prints "a", an empty line and "b"; empty lines
            // get no indentation, and with end at npos the substring runs to the text's end.
            for (;;) {
                const std::size_t end = box.text.find("\r\n", start);
                const std::string line = Shown(box.text.substr(start, end - start));
                qs::cli::PrintLine(line.empty() ? line : indent_ + line);
                if (end == std::string::npos) break;
                start = end + 2;
            }
        }
    }

    void Finished() override {}

private:
    // Lays the menu out in three columns: numbers right-aligned to the widest index (12 items: 0
    // to 11, so " 3"), captions padded to the longest in characters, then each item's state from
    // the plug-in compared with the host's plan.
    void PrintMenu() {
        const ConfigurationReading& configuration = context_.configuration;
        const std::optional<std::string>& selection = Script().selection;
        if (menu_.empty()) {
            const char* why = !configuration.IsRead()
                                  ? "Init has not run yet (the command init)"
                                  : "the configuration gives no search entry (quickseek-check tells why)";
            return qs::cli::PrintLine(indent_ + "no items: " + why);
        }
        std::size_t width = 0;
        for (const MenuAnswer& item : menu_) width = std::max(width, qs::cli::CharacterCount(Shown(item.caption)));
        // menu_ is not empty here, so size() - 1 cannot wrap.
        const std::size_t numberWidth = std::to_string(menu_.size() - 1).size();
        for (const MenuAnswer& item : menu_) {
            std::string number = std::to_string(item.index);
            number.insert(0, numberWidth - number.size(), ' ');
            std::string caption = Shown(item.caption);
            caption.append(width - qs::cli::CharacterCount(caption), ' ');
            // Each item is planned with the current selection, the same way a click on it would
            // be.
            const PlannedPick plan = configuration.Plan(item.index, selection);
            const bool expected = plan.verdict.enabled;
            std::string state = item.enabled ? "enabled" : "disabled: " + Shown(plan.refusal);
            // When both the plug-in and the plan call the item enabled yet the plan refuses a
            // click, the state adds the CtrlMenu option's key at 0 and the refusal.
            if (item.enabled && expected && !plan.verdict.steps.accepted)
                state += std::string(" (") + qs::OptionKeyOf(&qs::TPluginOptions::CtrlMenu).key + "=0), but a click is refused: " +
                         Shown(plan.refusal);
            // A disagreement between the plug-in and the plan replaces whatever state was built
            // above.
            if ((item.enabled != 0) != expected)
                state = item.enabled ? "enabled, although its configuration says disabled: " + Shown(plan.refusal)
                                     : "disabled, although its configuration says enabled";
            qs::cli::PrintLine(indent_ + number + "  " + caption + "  " + state);
        }
    }

    // Order matters: the beep is read before the host calls are cleared, copies are taken at once,
    // shell calls are waited for up to the expected total, and only when new ones came does it
    // wait up to BrowserOutcomeWait for their outcome and read the record again.
    void ReportPick(const PlannedPick& plan, std::size_t expectedShellCalls, std::size_t expectedCopies) {
        const bool beeped = Script().CountCalls("Beep") > 0;
        Script().ClearCalls();
        // The plug-in waits for its clipboard tool: a copy is recorded by the time the call returns.
        const std::vector<ClipboardCopy> copies = context_.desktop.ClipboardCopies(0, Settle::No);
        std::vector<ShellCall> calls = context_.desktop.ShellCalls(expectedShellCalls, Settle::No);
        // No new shell call: no waiting for outcomes at all.
        if (calls.size() > context_.reportedShellCalls) {
            context_.desktop.AwaitShellOutcomes(context_.reportedShellCalls, BrowserOutcomeWait);
            calls = context_.desktop.ShellCalls(0, Settle::No);
        }
        // Anything new on the desktop counts as having acted, whatever the plan said.
        const bool acted = copies.size() > context_.reportedCopies || calls.size() > context_.reportedShellCalls;

        // A refusal is reported only when nothing reached the desktop: no selection outranks the
        // plan's reason, then a missing item, split by whether the configuration was read; the
        // beep wording says whether it beeped, was switched off by the option, or simply did not.
        if (!acted && !plan.verdict.steps.accepted) {
            const std::optional<std::string>& selection = Script().selection;
            std::string why = Shown(plan.refusal);
            if (!selection || selection->empty())
                why = "nothing is selected";
            else if (!plan.itemExists)
                why = context_.configuration.IsRead() ? "there is no such item" : "Init has not run yet";
            const bool beepOff = context_.configuration.IsRead() && !context_.configuration.Options().BeepOnFailure;
            qs::cli::PrintLine(indent_ + "refused, " +
                               (beeped    ? std::string("with a beep: ")
                                : beepOff ? std::string("without a beep (") + qs::OptionKeyOf(&qs::TPluginOptions::BeepOnFailure).key + "=0): "
                                          : std::string("without a beep: ")) +
                               why);
        }

        for (; context_.reportedCopies < copies.size(); ++context_.reportedCopies) {
            const ClipboardCopy& copy = copies[context_.reportedCopies];
            // A copy that failed before the clipboard had its text carries none: the query is it.
            const std::string text = ShownQuoted(copy.text.empty() ? plan.verdict.steps.query : FromDesktopText(copy.text));
            // No delivery means a dry run; a taker without '/' is a name such as the Windows
            // clipboard, one with '/' is a tool's path.
            if (!copy.delivery)
                qs::cli::PrintLine(indent_ + "would copy " + text + " to the clipboard");
            else if (copy.delivery->succeeded && copy.delivery->via.find('/') == std::string::npos)
                qs::cli::PrintLine(indent_ + "copied " + text + " to " + copy.delivery->via);
            else if (copy.delivery->succeeded)  // a program's path
                qs::cli::PrintLine(indent_ + "copied " + text + " to the clipboard with " + copy.delivery->via);
            else
                qs::cli::PrintLine(indent_ + "could not copy " + text + " to the clipboard: " + DescribeDelivery(*copy.delivery));
        }
        // expectedCopies counts every copy so far, so fewer records after an accepted copying plan
        // means this copy left none; with no clipboard tool found that is the reason given.
        if (plan.verdict.steps.accepted && plan.verdict.steps.copies && copies.size() < expectedCopies) {
            // Outside Windows a copy without a tool leaves no record.
            if (context_.desktop.ClipboardTool().empty())
                qs::cli::PrintLine(indent_ + "could not copy " + ShownQuoted(plan.verdict.steps.query) +
                                   ": no clipboard tool is installed (wl-copy, xclip or xsel)");
            else
                qs::cli::PrintLine(indent_ + "the clipboard was given nothing, although the entry copies");
        }

        // Every new shell call is reported, one line each, from the recorded delivery.
        for (; context_.reportedShellCalls < calls.size(); ++context_.reportedShellCalls) {
            const ShellCall& call = calls[context_.reportedShellCalls];
            const std::string address = Shown(call.file);
            if (!call.delivery) {
                qs::cli::PrintLine(indent_ + "would open " + address);
            } else if (call.delivery->via.empty()) {
                qs::cli::PrintLine(indent_ + "could not open " + address + ": " +
                                   (context_.browserSetting ? "$BROWSER names " + *context_.browserSetting + ", which is no program"
                                                    : std::string("$BROWSER is not set and xdg-open is not installed")));
            } else if (!call.delivery->known) {
                // Still running after the wait: 3000 ms is shown as "3 s".
                qs::cli::PrintLine(indent_ + "opening " + address + " with " + call.delivery->via + ", still running after " +
                                   std::to_string(BrowserOutcomeWait.count() / 1000) + " s");
            } else if (call.delivery->succeeded) {
                qs::cli::PrintLine(indent_ + "opened " + address + " with " + call.delivery->via);
            } else {
                qs::cli::PrintLine(indent_ + "could not open " + address + ": " + DescribeDelivery(*call.delivery));
            }
        }
        // An accepted pick whose entry does not open says so, naming the entry's Navigator key.
        if (plan.verdict.steps.accepted && !plan.verdict.steps.opens) qs::cli::PrintLine(indent_ + "opens nothing (" + qs::EntryKeyOf(&qs::TCurrentEntry::Navigator).field + "=0)");
        // The entry opens, yet fewer shell calls were recorded than expected: the plan's address
        // is named.
        if (plan.verdict.steps.accepted && plan.verdict.steps.opens && calls.size() < expectedShellCalls)
            qs::cli::PrintLine(indent_ + "nothing was opened, although the entry opens " + Shown(plan.address));
    }

    SessionContext& context_;
    // The existing items of the menu command in progress, in index order.
    std::vector<MenuAnswer> menu_;
    // The indentation of the lines under a command; within "status", of its parts.
    std::string indent_ = "  ";
    // The indentation of the part headings of "status"; empty until a status runs.
    std::string outer_;
    // True from a status command until EndParts; a pick then prints no heading of its own.
    bool nested_ = false;
};

}  // namespace

std::unique_ptr<SessionView> MakeUserView(SessionContext& context) { return std::make_unique<UserView>(context); }

}  // namespace host
