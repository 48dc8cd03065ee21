// The trace view: the exports' raw answers, every call the plug-in made to the host's functions
// and what reached the desktop, texts as bytes.
#include <cstdio>

#include "tools/cli/TerminalText.h"
#include "tools/host/HostState.h"
#include "tools/host/SessionView.h"
#include "tools/host/ShellOutcome.h"

namespace host {

namespace {

// A text quoted, every byte outside printable ASCII as \xHH.
std::string Quote(const std::string& text) {
    // Quotes and backslashes get a backslash too, so the result reads back unambiguously: the
    // bytes a, ", 0xE9 give "a\"\xE9".
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            // Five bytes: the backslash, x, two hex digits and snprintf's terminating zero.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Every report except Start and Finished ends in HostCalls, which prints the new desktop records
// and every host call recorded since the last report, then clears the record, so each command
// lists only its own calls.
class TraceView final : public SessionView {
public:
    explicit TraceView(SessionContext& context) : context_(context) {}

    // Lists every export, found or MISSING, numbered from 1 in the order of PluginExportNames, and
    // returns false if any is absent only after the whole list is printed.
    bool Start() override {
        qs::cli::PrintLine("loaded " + context_.library.Path());
        if (context_.settings.staged) qs::cli::PrintLine("  configuration from " + context_.settings.shownFolder);
        bool complete = true;
        for (int i = 0; i < PluginExportCount; ++i) {
            const bool found = context_.library.ExportByName(PluginExportNames[i]) != nullptr;
            std::printf("  export %d %s: %s\n", i + 1, PluginExportNames[i], found ? "found" : "MISSING");
            complete = complete && found;
        }
        return complete;
    }
    // Prints the heading as the session built it ("click 3"); the bare command is not needed here.
    void Command(const std::string&, const std::string& heading) override { std::printf("%s\n", heading.c_str()); }
    void BeginPart(const std::string& heading) override { std::printf("%s\n", heading.c_str()); }
    // The trace view indents nothing, so a part's end needs no undoing.
    void EndParts() override {}
    // The first and later Init calls are printed alike; the host calls listed show what differed.
    void Initialized(bool) override { HostCalls(); }
    void MenuItem(const MenuAnswer& answer) override {
        if (!answer.exists)
            std::printf("  menu item %d: none\n", answer.index);
        else
            std::printf("  menu item %d: %s %s %s\n", answer.index, Quote(answer.caption).c_str(),
                        answer.enabled ? "enabled" : "disabled", answer.visible ? "visible" : "hidden");
        HostCalls();
    }
    void Picked(const PickAnswer& pick) override {
        std::printf("  answer: %s\n", pick.answer ? "true" : "false");
        // Only shell calls are waited for, up to the plan's expected total; outside Windows the
        // recorder waits at most 10 seconds for them.
        HostCalls(pick.expectedShellCalls);
    }
    void Registered(std::int32_t answer) override {
        std::printf("  answer: %d\n", answer);
        HostCalls();
    }
    void ButtonAsked(const ButtonAnswer& button) override {
        if (button.wanted)
            std::printf("  button at place %d: yes, icon %d, bitmap %s, position %d, entries %d\n", button.place,
                        button.icon, Quote(button.bitmap).c_str(), button.position, button.count);
        else
            std::printf("  button at place %d: no, icon %d\n", button.place, button.icon);
        HostCalls();
    }
    void Named(const NameAnswer& name) override {
        std::printf("  name: %s, %s, length %d\n", name.copied ? "copied" : "not copied", Quote(name.name).c_str(),
                    name.length);
        HostCalls();
    }
    void AboutShown(const std::vector<MessageBoxText>& boxes) override {
        for (const MessageBoxText& box : boxes)
            std::printf("  message box %s: %s\n", Quote(box.caption).c_str(), Quote(box.text).c_str());
        std::printf("  about box closed\n");
        HostCalls();
    }
    void Finished() override { std::printf("unloaded\n"); }

private:
    // The calls to the host since the last report, and what reached the desktop; waits for
    // `shellCalls` addresses where helpers run detached.
    void HostCalls(std::size_t shellCalls = 0) {
        // Settle::No returns as soon as shellCalls records exist, so a late extra call is printed
        // by whichever report comes next.
        const std::vector<ShellCall> calls = context_.desktop.ShellCalls(shellCalls, Settle::No);
        // reportedShellCalls lives in the shared context and only grows: the whole record is read
        // each time and only its unreported tail is printed, once and in order.
        for (; context_.reportedShellCalls < calls.size(); ++context_.reportedShellCalls) {
            const ShellCall& call = calls[context_.reportedShellCalls];
            std::printf("    opens: %s", Quote(call.file).c_str());
            if (call.delivery) std::printf(" (%s)", Quote(DescribeDelivery(*call.delivery)).c_str());
            std::printf("\n");
        }
        // Copies are not waited for: an expected count of 0 returns whatever is recorded now.
        const std::vector<ClipboardCopy> texts = context_.desktop.ClipboardCopies(0, Settle::No);
        for (; context_.reportedCopies < texts.size(); ++context_.reportedCopies) {
            const ClipboardCopy& copy = texts[context_.reportedCopies];
            std::printf("    clipboard: %s", Quote(copy.text).c_str());
            if (copy.delivery) std::printf(" (%s)", Quote(DescribeDelivery(*copy.delivery)).c_str());
            std::printf("\n");
        }
        // Host calls follow the desktop lines, in the order the plug-in made them.
        for (const HostCall& call : Script().calls) {
            std::printf("    host: %s(", call.function.c_str());
            for (std::size_t i = 0; i < call.arguments.size(); ++i)
                std::printf("%s%lld", i ? ", " : "", static_cast<long long>(call.arguments[i]));
            std::printf(")\n");
        }
        // Clearing here keeps the next report from repeating these calls; with recordCalls off the
        // list is always empty.
        Script().ClearCalls();
    }

    SessionContext& context_;
};

}  // namespace

std::unique_ptr<SessionView> MakeTraceView(SessionContext& context) { return std::make_unique<TraceView>(context); }

}  // namespace host
