// What the loaded plug-in hands to the desktop (addresses to open, text for the clipboard):
// recorded instead of reaching the real browser and clipboard, or recorded and passed on to
// them with what became of it.
// Windows: the library's import-table entries of ShellExecuteA and the clipboard functions are
// pointed at recorders. Elsewhere: $BROWSER and the clipboard tools found first in PATH are
// recorder scripts in a private folder.
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

class PluginLibrary;

enum class DesktopMode {
    Record,  // nothing reaches the desktop: the browser is not started, the clipboard keeps what it has
    PassOn,  // each call also goes to the real desktop, and its outcome is recorded
};

// What became of a call passed on to the desktop.
struct Delivery {
    std::string via;         // what took it: a program's path, "the Windows shell"...; empty: nothing could
    bool known = false;      // whether it worked is known (a program still running: not yet)
    bool succeeded = false;
    std::string detail;      // the result as the desktop gave it: "exit status 3", "error 31"...
};

struct ShellCall {
    bool ownerIsNull = true;
    bool verbIsNull = true;
    std::string file;
    std::string parameters;
    std::string directory;
    int show = 0;
    std::optional<Delivery> delivery;  // DesktopMode::PassOn only
};

struct ClipboardCopy {
    std::string text;                  // as the clipboard received it (see AsDesktopText)
    std::optional<Delivery> delivery;  // DesktopMode::PassOn only
};

// How long to look for calls that may still be on their way from a detached helper.
enum class Settle {
    UntilQuiet,  // after `expected` calls, until none has come for a moment: a late extra call is seen
    No,          // return as soon as `expected` calls are there
};

class DesktopRecorder {
public:
    explicit DesktopRecorder(PluginLibrary& library, DesktopMode mode = DesktopMode::Record);
    ~DesktopRecorder();
    DesktopRecorder(const DesktopRecorder&) = delete;
    DesktopRecorder& operator=(const DesktopRecorder&) = delete;

    // What the shell was asked to open, oldest first. Outside Windows, where helper programs
    // run detached, waits (at most 10 seconds) for at least `expected` calls, then as settle says.
    std::vector<ShellCall> ShellCalls(std::size_t expected = 0, Settle settle = Settle::UntilQuiet);
    // DesktopMode::PassOn outside Windows: waits at most `limit` for the programs started for
    // the calls from number `first` on to end, so that their outcome is known.
    void AwaitShellOutcomes(std::size_t first, std::chrono::milliseconds limit);
    // The texts put on the clipboard, as the clipboard received them.
    std::vector<std::string> ClipboardTexts(std::size_t expected = 0);
    // The same with their outcome. A copy that could not even start (no clipboard tool, or a
    // clipboard that could not be opened) leaves no record outside Windows.
    std::vector<ClipboardCopy> ClipboardCopies(std::size_t expected = 0, Settle settle = Settle::UntilQuiet);
    // Makes the clipboard refuse (or accept again) what it is given (DesktopMode::Record).
    void RefuseClipboard(bool refuse);

    // What takes the plug-in's calls in DesktopMode::PassOn: the browser program and the
    // clipboard tool the plug-in finds, or the Windows shell and clipboard; empty: none.
    std::string Browser() const;
    std::string ClipboardTool() const;

    // The form in which the desktop receives 8-bit text of the ANSI code page from the plug-in:
    // unchanged on Windows, UTF-8 elsewhere.
    static std::string AsDesktopText(const std::string& ansi);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
