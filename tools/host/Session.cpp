// The commands of the test host and their two reports. The user view tells what the plug-in
// did in plain words, with the reason for every refusal from the host's own reading of the
// configuration; the trace view prints the raw answers and host calls as they came.
#include "tools/host/Session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "config/PluginLocation.h"
#include "platform/CodePage.h"
#include "tools/cli/TerminalText.h"
#include "tools/host/AboutBoxCapture.h"
#include "tools/host/HostState.h"

namespace host {

namespace {

namespace fs = std::filesystem;

// How long a pass-on run waits for a started browser to say whether it managed.
constexpr std::chrono::milliseconds BrowserOutcomeWait{3000};

// The trace view's form of a text: quoted, every byte outside printable ASCII as \xHH.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The user view's form of a text of the plug-in or its configuration (the ANSI code page): the
// characters themselves in UTF-8, control characters escaped. Paths and the host's own words
// are UTF-8 already.
std::string Shown(const std::string& ansi) { return qs::cli::VisibleText(ansi); }
std::string ShownQuoted(const std::string& ansi) { return "\"" + Shown(ansi) + "\""; }

std::string Plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string HexCode(std::uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(code));
    return text;
}

// The text a clipboard tool received, back in the plug-in's code page.
std::string FromDesktopText(const std::string& text) {
    const std::string ansi = DesktopRecorder::AsDesktopText(text);
    if (ansi == text) return text;  // the desktop takes the ANSI code page as it is
    std::optional<std::string> converted = qs::Utf8ToAnsi(text);
    return converted ? *converted : text;
}

// ShellExecute's error codes (a result of 32 or less) in words.
const char* ShellErrorMeaning(const std::string& detail) {
    struct Meaning {
        const char* detail;
        const char* words;
    };
    static const Meaning meanings[] = {
        {"error 0", "out of memory"},
        {"error 2", "no such file"},
        {"error 3", "no such path"},
        {"error 5", "access denied"},
        {"error 8", "out of memory"},
        {"error 26", "a sharing violation"},
        {"error 27", "the program associated with the address is incomplete or invalid"},
        {"error 31", "no program is associated with this kind of address"},
        {"error 32", "a library was not found"},
    };
    for (const Meaning& meaning : meanings)
        if (detail == meaning.detail) return meaning.words;
    return nullptr;
}

std::string Outcome(const Delivery& delivery) {
    if (delivery.via.empty()) return "no program took it";
    if (!delivery.known) return delivery.via + " is still running";
    std::string words = delivery.via;
    if (!delivery.detail.empty()) {
        words += " answered " + delivery.detail;
        if (const char* meaning = ShellErrorMeaning(delivery.detail)) words += std::string(": ") + meaning;
    }
    return words;
}

}  // namespace

Session::Session(PluginLibrary& library, SessionSettings settings)
    : library_(library), plugin_(library.Exports()), settings_(std::move(settings)) {
    if (const char* browser = std::getenv("BROWSER"); browser && *browser) browserSetting_ = browser;
    desktop_ = std::make_unique<DesktopRecorder>(library, settings_.dryRun ? DesktopMode::Record : DesktopMode::PassOn);
}

Session::~Session() = default;

bool Session::Start() {
    bool complete = true;
    if (settings_.view == View::Trace) {
        qs::cli::PrintLine("loaded " + library_.Path());
        if (settings_.staged) qs::cli::PrintLine("  configuration from " + settings_.shownFolder);
        for (int i = 0; i < 8; ++i) {
            const bool found = library_.ExportByName(ExportNames[i]) != nullptr;
            std::printf("  export %d %s: %s\n", i + 1, ExportNames[i], found ? "found" : "MISSING");
            complete = complete && found;
        }
        return complete;
    }
    for (int i = 0; i < 8; ++i) {
        if (library_.ExportByName(ExportNames[i]) == nullptr) {
            qs::cli::PrintLine(std::string(PluginLibrary::FileName()) + " lacks the export " + ExportNames[i] +
                               ": it is not a Quickseek plug-in");
            complete = false;
        }
    }
    if (!complete) return false;
    const HostScript& script = Script();
    if (settings_.staged)
        qs::cli::PrintLine(std::string(PluginLibrary::FileName()) + " loaded, with the configuration files of " +
                           settings_.shownFolder);
    else
        qs::cli::PrintLine(std::string(PluginLibrary::FileName()) + " loaded from " + settings_.shownFolder);
    char language[3] = {};
    for (std::size_t i = 0; i < 3 && i < script.languageBytes.size(); ++i) language[i] = script.languageBytes[i];
    const std::uint32_t* version = script.versionWords;
    qs::cli::PrintLine("The host reports the language " + Shown(qs::LanguageCodeFromHost(language)) + ", the version " +
                       std::to_string(version[0] >> 16) + "." + std::to_string(version[0] & 0xFFFF) + "." +
                       std::to_string(version[1] >> 16) + "." + std::to_string(version[1] & 0xFFFF) + ", and " +
                       (script.selection && !script.selection->empty()
                            ? "the selection " + ShownQuoted(*script.selection)
                            : std::string("no selection")) +
                       ".");
    if (settings_.dryRun)
        qs::cli::PrintLine("Dry run: addresses and clipboard texts are shown, nothing is opened or copied.");
    return true;
}

void Session::Run(const std::string& command, std::int32_t number) {
    const bool numbered = command == "click" || command == "button";
    const std::string heading = numbered ? command + " " + std::to_string(number) : command;
    if (settings_.view == View::Trace)
        std::printf("%s\n", heading.c_str());
    else if (command != "click" && command != "shortcut")  // a pick names its item in its heading
        qs::cli::PrintLine(heading);
    if (command == "init") {
        Init();
    } else if (command == "menu") {
        Menu();
    } else if (command == "click") {
        Pick(number, false);
    } else if (command == "shortcut") {
        Pick(0, true);
    } else if (command == "register") {
        Register();
    } else if (command == "button") {
        Button(number);
    } else if (command == "name") {
        Name();
    } else if (command == "about") {
        About();
    } else if (command == "status") {
        Status();
    }
}

// The menu, the buttons at places 1 and 2, the registration and a click on item 0.
void Session::Status() {
    if (settings_.view == View::Trace) {
        Menu();
        Button(1);
        Button(2);
        std::printf("  register: %d\n", plugin_.ApresCreationPlugin());
        TraceHostCalls();
        const PlannedPick plan = configuration_.Plan(0, Script().selection);
        const std::size_t shellCalls = reportedShellCalls_ + (plan.steps.accepted && plan.steps.opens ? 1 : 0);
        std::printf("  click 0: %s\n", plugin_.OnClicSousMenu(0) ? "true" : "false");
        return TraceHostCalls(shellCalls);
    }
    const std::string outer = indent_;
    indent_ += "  ";
    nested_ = true;
    qs::cli::PrintLine(outer + "menu");
    Menu();
    for (const std::int32_t place : {1, 2}) {
        qs::cli::PrintLine(outer + "button " + std::to_string(place));
        Button(place);
    }
    qs::cli::PrintLine(outer + "register");
    Register();
    qs::cli::PrintLine(outer + "click 0");
    Pick(0, false);
    indent_ = outer;
    nested_ = false;
}

void Session::Finish() {
    desktop_.reset();
    if (settings_.view == View::Trace) std::printf("unloaded\n");
}

void Session::Init() {
    plugin_.Init(0, 0);
    const bool first = !configuration_.IsRead();
    if (first) configuration_.Read(settings_.pluginFolder, Script().languageBytes);
    if (settings_.view == View::Trace) return TraceHostCalls();
    Script().ClearCalls();
    if (!first) return qs::cli::PrintLine(indent_ + "nothing new: the plug-in reads its configuration once per load");
    std::string files;
    std::size_t found = 0;
    for (const FileReading& file : configuration_.Files()) {
        if (!file.exists) continue;
        files += std::string(found++ ? " and " : "") + fs::u8path(file.path).filename().u8string() + " (" +
                 Plural(file.entries, "item", "items") + ")";
    }
    if (found == 0)
        return qs::cli::PrintLine(indent_ + "neither Quickseek.ini nor Quickseek_MY.ini is in " +
                                  settings_.shownFolder + ": the menu stays empty");
    qs::cli::PrintLine(indent_ + "read " + files + " from " + settings_.shownFolder + ": " +
                       Plural(configuration_.EntryCount(), "menu item", "menu items"));
}

void Session::Menu() {
    const std::optional<std::string>& selection = Script().selection;
    struct Item {
        bool enabled;
        std::string caption;
    };
    std::vector<Item> items;
    for (std::int32_t index = 0;; ++index) {
        QsBool enabled = 0xCC, visible = 0xCC;
        char caption[256] = {};
        const QsBool exists = plugin_.DefinirUnSousMenu(index, &enabled, &visible, 0, caption);
        if (settings_.view == View::Trace) {
            if (!exists) {
                std::printf("  menu item %d: none\n", index);
                TraceHostCalls();
                return;
            }
            std::printf("  menu item %d: %s %s %s\n", index, Quote(caption).c_str(), enabled ? "enabled" : "disabled",
                        visible ? "visible" : "hidden");
            TraceHostCalls();
            continue;
        }
        Script().ClearCalls();
        if (!exists) break;
        items.push_back({enabled != 0, caption});
    }
    if (items.empty()) {
        const char* why = !configuration_.IsRead() ? "Init has not run yet (the command init)"
                                                   : "the configuration gives no search entry (quickseek-check tells why)";
        return qs::cli::PrintLine(indent_ + "no items: " + why);
    }
    std::size_t width = 0;
    for (const Item& item : items) width = std::max(width, qs::cli::CharacterCount(Shown(item.caption)));
    const std::size_t numberWidth = std::to_string(items.size() - 1).size();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        std::string number = std::to_string(index);
        number.insert(0, numberWidth - number.size(), ' ');
        std::string caption = Shown(item.caption);
        caption.append(width - qs::cli::CharacterCount(caption), ' ');
        std::string whyNot;
        const bool expected = configuration_.Enabled(static_cast<std::int32_t>(index), selection, &whyNot);
        std::string state = item.enabled ? "enabled" : "disabled: " + Shown(whyNot);
        if (item.enabled && expected && !configuration_.Options().CtrlMenu) {
            const PlannedPick plan = configuration_.Plan(static_cast<std::int32_t>(index), selection);
            if (!plan.steps.accepted) state += " (CTRLMENU=0), but a click is refused: " + Shown(plan.refusal);
        }
        if (item.enabled != expected)
            state = item.enabled ? "enabled, although its configuration says disabled: " + Shown(whyNot)
                                 : "disabled, although its configuration says enabled";
        qs::cli::PrintLine(indent_ + number + "  " + caption + "  " + state);
    }
}

void Session::Pick(std::int32_t index, bool byShortcut) {
    const std::optional<std::string>& selection = Script().selection;
    const PlannedPick plan = configuration_.Plan(index, selection);
    const std::size_t expectedShellCalls = reportedShellCalls_ + (plan.steps.accepted && plan.steps.opens ? 1 : 0);
    const std::size_t expectedCopies = reportedCopies_ + (plan.steps.accepted && plan.steps.copies ? 1 : 0);
    const QsBool answer = byShortcut ? plugin_.OnGereRaccourci(0) : plugin_.OnClicSousMenu(index);
    if (settings_.view == View::Trace) {
        std::printf("  answer: %s\n", answer ? "true" : "false");
        return TraceHostCalls(expectedShellCalls);
    }
    const qs::TSearchEntry* entry = configuration_.Entry(index);
    std::string heading = byShortcut ? "shortcut: runs item 0" : "click " + std::to_string(index);
    if (entry) heading += (byShortcut ? ", " : ": ") + Shown(entry->Title.Str());
    if (!nested_) qs::cli::PrintLine(heading);
    if (!answer) qs::cli::PrintLine(indent_ + "the plug-in answered false, which it never should");
    ReportPick(plan, expectedShellCalls, expectedCopies);
}

void Session::ReportPick(const PlannedPick& plan, std::size_t expectedShellCalls, std::size_t expectedCopies) {
    const bool beeped = Script().CountCalls("Beep") > 0;
    Script().ClearCalls();
    // The plug-in waits for its clipboard tool: a copy is recorded by the time the call returns.
    const std::vector<ClipboardCopy> copies = desktop_->ClipboardCopies(0, Settle::No);
    std::vector<ShellCall> calls = desktop_->ShellCalls(expectedShellCalls, Settle::No);
    if (calls.size() > reportedShellCalls_) {
        desktop_->AwaitShellOutcomes(reportedShellCalls_, BrowserOutcomeWait);
        calls = desktop_->ShellCalls(0, Settle::No);
    }
    const bool acted = copies.size() > reportedCopies_ || calls.size() > reportedShellCalls_;

    if (!acted && !plan.steps.accepted) {
        const std::optional<std::string>& selection = Script().selection;
        std::string why = Shown(plan.refusal);
        if (!selection || selection->empty())
            why = "nothing is selected";
        else if (!plan.itemExists)
            why = configuration_.IsRead() ? "there is no such item" : "Init has not run yet";
        const bool beepOff = configuration_.IsRead() && !configuration_.Options().BeepOnFailure;
        qs::cli::PrintLine(indent_ + "refused, " +
                           (beeped ? "with a beep: " : beepOff ? "without a beep (BEEP=0): " : "without a beep: ") +
                           why);
    }

    for (; reportedCopies_ < copies.size(); ++reportedCopies_) {
        const ClipboardCopy& copy = copies[reportedCopies_];
        // A copy that failed before the clipboard had its text carries none: the query is it.
        const std::string text = ShownQuoted(copy.text.empty() ? plan.steps.query : FromDesktopText(copy.text));
        if (!copy.delivery)
            qs::cli::PrintLine(indent_ + "would copy " + text + " to the clipboard");
        else if (copy.delivery->succeeded && copy.delivery->via.find('/') == std::string::npos)
            qs::cli::PrintLine(indent_ + "copied " + text + " to " + copy.delivery->via);
        else if (copy.delivery->succeeded)  // a program's path
            qs::cli::PrintLine(indent_ + "copied " + text + " to the clipboard with " + copy.delivery->via);
        else
            qs::cli::PrintLine(indent_ + "could not copy " + text + " to the clipboard: " + Outcome(*copy.delivery));
    }
    if (plan.steps.accepted && plan.steps.copies && copies.size() < expectedCopies) {
        // Outside Windows a copy without a tool leaves no record.
        if (desktop_->ClipboardTool().empty())
            qs::cli::PrintLine(indent_ + "could not copy " + ShownQuoted(plan.steps.query) +
                               ": no clipboard tool is installed (wl-copy, xclip or xsel)");
        else
            qs::cli::PrintLine(indent_ + "the clipboard was given nothing, although the entry copies");
    }

    for (; reportedShellCalls_ < calls.size(); ++reportedShellCalls_) {
        const ShellCall& call = calls[reportedShellCalls_];
        const std::string address = Shown(call.file);
        if (!call.delivery) {
            qs::cli::PrintLine(indent_ + "would open " + address);
        } else if (call.delivery->via.empty()) {
            qs::cli::PrintLine(indent_ + "could not open " + address + ": " +
                               (browserSetting_ ? "$BROWSER names " + *browserSetting_ + ", which is no program"
                                                : std::string("$BROWSER is not set and xdg-open is not installed")));
        } else if (!call.delivery->known) {
            qs::cli::PrintLine(indent_ + "opening " + address + " with " + call.delivery->via + ", still running after " +
                               std::to_string(BrowserOutcomeWait.count() / 1000) + " s");
        } else if (call.delivery->succeeded) {
            qs::cli::PrintLine(indent_ + "opened " + address + " with " + call.delivery->via);
        } else {
            qs::cli::PrintLine(indent_ + "could not open " + address + ": " + Outcome(*call.delivery));
        }
    }
    if (plan.steps.accepted && !plan.steps.opens) qs::cli::PrintLine(indent_ + "opens nothing (NAVIGATOR=0)");
    if (plan.steps.accepted && plan.steps.opens && calls.size() < expectedShellCalls)
        qs::cli::PrintLine(indent_ + "nothing was opened, although the entry opens " + Shown(plan.address));
}

void Session::Register() {
    const std::int32_t answer = plugin_.ApresCreationPlugin();
    if (settings_.view == View::Trace) {
        std::printf("  answer: %d\n", answer);
        return TraceHostCalls();
    }
    std::optional<std::uint32_t> code;
    for (const HostCall& call : Script().calls)
        if (call.function == "GestionRaccourciPlugin" && call.arguments.size() == 3)
            code = static_cast<std::uint32_t>(call.arguments[2]);
    Script().ClearCalls();
    const std::string text = configuration_.IsRead() ? configuration_.Options().Shortcut : qs::TPluginOptions().Shortcut;
    const std::string shortcut = "the shortcut " + Shown(text) + (configuration_.IsRead() ? " (SHORTCUT)" : " (built in)");
    if (!code) return qs::cli::PrintLine(indent_ + "the plug-in registered no shortcut");
    if (*code == 0)
        return qs::cli::PrintLine(indent_ + shortcut + " names no key: the host is given the code 0, no shortcut" +
                                  " (host's answer: " + std::to_string(answer) + ")");
    qs::cli::PrintLine(indent_ + shortcut + " is registered with the host as the code " + HexCode(*code) +
                       " (host's answer: " + std::to_string(answer) + ")");
}

void Session::Button(std::int32_t place) {
    std::int32_t icon = 0x5A5A5A5A, position = 0x5A5A5A5A, count = 0x5A5A5A5A;
    char bitmap[64] = "(untouched)";
    const QsBool wanted = plugin_.AjouterBoutonRaccourciMenu(place, &icon, bitmap, &position, &count);
    if (settings_.view == View::Trace) {
        if (wanted)
            std::printf("  button at place %d: yes, icon %d, bitmap %s, position %d, entries %d\n", place, icon,
                        Quote(bitmap).c_str(), position, count);
        else
            std::printf("  button at place %d: no, icon %d\n", place, icon);
        return TraceHostCalls();
    }
    Script().ClearCalls();
    if (!wanted) return qs::cli::PrintLine(indent_ + "no button at place " + std::to_string(place));
    qs::cli::PrintLine(indent_ + "a button at place " + std::to_string(place) + ": bitmap " + Shown(bitmap) +
                       ", icon " + std::to_string(icon) + ", position " + std::to_string(position) + ", " +
                       Plural(static_cast<std::size_t>(std::max(count, 0)), "menu item", "menu items"));
}

void Session::Name() {
    char name[4096] = "(untouched)";
    std::int32_t length = -1;
    const QsBool copied = plugin_.NomPlugin(name, &length);
    if (settings_.view == View::Trace) {
        std::printf("  name: %s, %s, length %d\n", copied ? "copied" : "not copied", Quote(name).c_str(), length);
        return TraceHostCalls();
    }
    Script().ClearCalls();
    if (!copied) return qs::cli::PrintLine(indent_ + "no name: the display name is empty");
    qs::cli::PrintLine(indent_ + ShownQuoted(name));
}

void Session::About() {
    AboutBoxCapture capture(library_);
    plugin_.ShowInformation();
    const std::vector<MessageBoxText> boxes = capture.Finish();
    if (settings_.view == View::Trace) {
        for (const MessageBoxText& box : boxes)
            std::printf("  message box %s: %s\n", Quote(box.caption).c_str(), Quote(box.text).c_str());
        std::printf("  about box closed\n");
        return TraceHostCalls();
    }
    Script().ClearCalls();
    if (boxes.empty()) return qs::cli::PrintLine(indent_ + "no box was shown");
    for (const MessageBoxText& box : boxes) {
        qs::cli::PrintLine(indent_ + "[" + Shown(box.caption) + "]");
        // The box breaks its lines at CR LF.
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = box.text.find("\r\n", start);
            const std::string line = Shown(box.text.substr(start, end - start));
            qs::cli::PrintLine(line.empty() ? line : indent_ + line);
            if (end == std::string::npos) break;
            start = end + 2;
        }
    }
}

void Session::TraceHostCalls(std::size_t shellCalls) {
    const std::vector<ShellCall> calls = desktop_->ShellCalls(shellCalls, Settle::No);
    for (; reportedShellCalls_ < calls.size(); ++reportedShellCalls_) {
        const ShellCall& call = calls[reportedShellCalls_];
        std::printf("    opens: %s", Quote(call.file).c_str());
        if (call.delivery) std::printf(" (%s)", Quote(Outcome(*call.delivery)).c_str());
        std::printf("\n");
    }
    const std::vector<ClipboardCopy> texts = desktop_->ClipboardCopies(0, Settle::No);
    for (; reportedCopies_ < texts.size(); ++reportedCopies_) {
        const ClipboardCopy& copy = texts[reportedCopies_];
        std::printf("    clipboard: %s", Quote(copy.text).c_str());
        if (copy.delivery) std::printf(" (%s)", Quote(Outcome(*copy.delivery)).c_str());
        std::printf("\n");
    }
    for (const HostCall& call : Script().calls) {
        std::printf("    host: %s(", call.function.c_str());
        for (std::size_t i = 0; i < call.arguments.size(); ++i)
            std::printf("%s%lld", i ? ", " : "", static_cast<long long>(call.arguments[i]));
        std::printf(")\n");
    }
    Script().ClearCalls();
}

}  // namespace host
