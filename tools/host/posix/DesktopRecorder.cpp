// Outside Windows: scripts in a private folder stand in for the browser and the clipboard tools,
// found first through $BROWSER and PATH. Each call leaves a record file named by the time of
// the call; a script that passes the call on to the real program leaves a second file with the
// program's exit status once it has ended.
#include "tools/host/DesktopRecorder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/CodePage.h"
#include "platform/posix/ChildProcess.h"
#include "platform/posix/DesktopPrograms.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

void WriteScript(const std::string& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
}

// A word for the shell that stands for the text exactly, whatever it holds.
std::string ShellQuote(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The finished record files whose names start with prefix, by the rest of their name (the
// time of the call and the process number), oldest first.
std::map<std::string, std::string> Records(const std::string& folder, const std::string& prefix) {
    std::map<std::string, std::string> records;
    if (DIR* directory = opendir(folder.c_str())) {
        while (dirent* entry = readdir(directory)) {
            const std::string name = entry->d_name;
            if (name.rfind(prefix, 0) == 0 && name.find(".tmp") == std::string::npos)
                records.emplace(name.substr(prefix.size()), std::string());
        }
        closedir(directory);
    }
    for (auto& record : records) record.second = Slurp(folder + "/" + prefix + record.first);
    return records;
}

// Waits for at least `expected` records; with Settle::UntilQuiet, then until no new one has
// come for a moment: the helpers run detached, so a call still on its way must not be missed.
std::map<std::string, std::string> WaitForRecords(const std::string& folder, const std::string& prefix,
                                                  std::size_t expected, Settle settle) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    std::map<std::string, std::string> records = Records(folder, prefix);
    auto lastChange = Clock::now();
    while (Clock::now() < deadline) {
        if (records.size() >= expected &&
            (settle == Settle::No || Clock::now() - lastChange > std::chrono::milliseconds(150)))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(settle == Settle::No ? 1 : 10));
        std::map<std::string, std::string> now = Records(folder, prefix);
        if (now.size() != records.size()) lastChange = Clock::now();
        records = std::move(now);
    }
    return records;
}

// The outcome of a passed-on call from the status file its script left, if any yet.
Delivery DeliveryOf(const std::string& program, const std::map<std::string, std::string>& statuses,
                    const std::string& id) {
    Delivery delivery;
    delivery.via = program;
    if (program.empty()) {
        delivery.known = true;
        return delivery;
    }
    const auto status = statuses.find(id);
    if (status == statuses.end()) return delivery;
    delivery.known = true;
    delivery.succeeded = status->second == "0";
    delivery.detail = "exit status " + status->second;
    return delivery;
}

}  // namespace

struct DesktopRecorder::Impl {
    DesktopMode mode = DesktopMode::Record;
    std::string folder;
    std::string previousPath;
    std::string previousBrowser;
    bool hadBrowser = false;
    std::string browser;        // PassOn: the real program the plug-in would start; empty: none
    std::string clipboardTool;  // PassOn: the real tool the plug-in would run; empty: none
};

DesktopRecorder::DesktopRecorder(PluginLibrary&, DesktopMode mode) : impl_(new Impl) {
    // The stand-ins' folder, in the temporary folder of the environment (TMPDIR) as usual.
    const char* temporary = std::getenv("TMPDIR");
    const std::string parent = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
    std::string pattern = parent + "/quickseek-desktop-XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr)
        throw std::runtime_error("cannot make a folder for the desktop's stand-ins in " + parent + ": " +
                                 std::strerror(errno));
    Impl& impl = *impl_;
    impl.mode = mode;
    impl.folder = pattern;
    const std::string folder = ShellQuote(impl.folder);
    const char* browser = std::getenv("BROWSER");
    impl.hadBrowser = browser != nullptr;
    impl.previousBrowser = browser ? browser : "";
    const char* path = std::getenv("PATH");
    impl.previousPath = path ? path : "";

    // Each record is written under a temporary name and renamed, so a reader never sees half
    // of one; a status is in place before the record it belongs to.
    const std::string id = "id=\"$(date +%s%N).$$\"\n";
    if (mode == DesktopMode::Record) {
        WriteScript(impl.folder + "/browser", id + "f=" + folder + "/opened.$id\n"
                                                   "printf '%s\\0' \"$@\" > \"$f.tmp\" && mv \"$f.tmp\" \"$f\"\n");
        const std::string clipboard = "[ -e " + folder + "/refuse ] && exit 1\n" + id + "f=" + folder +
                                      "/copied.$id\n"
                                      "cat > \"$f.tmp\" && mv \"$f.tmp\" \"$f\"\n";
        for (const qs::ClipboardTool& tool : qs::ClipboardTools()) WriteScript(impl.folder + "/" + tool.name, clipboard);
    } else {
        // The programs the plug-in itself would find, by its own search, before PATH changes.
        impl.browser = qs::AddressOpener();
        if (const qs::ClipboardTool* tool = qs::InstalledClipboardTool(&impl.clipboardTool)) {
            WriteScript(impl.folder + "/" + tool->name,
                        id + "f=" + folder + "/copied.$id\n"
                             "cat > \"$f.tmp\"\n" +
                            ShellQuote(impl.clipboardTool) + " \"$@\" < \"$f.tmp\"\n"
                            "s=$?\n"
                            "printf '%s' \"$s\" > " + folder + "/copied-status.$id.tmp && mv " + folder +
                            "/copied-status.$id.tmp " + folder + "/copied-status.$id\n"
                            "mv \"$f.tmp\" \"$f\"\n"
                            "exit $s\n");
        }
        const std::string run = impl.browser.empty() ? std::string("s=127\n")
                                                     : ShellQuote(impl.browser) + " \"$@\"\ns=$?\n";
        WriteScript(impl.folder + "/browser",
                    id + "f=" + folder + "/opened.$id\n"
                         "printf '%s\\0' \"$@\" > \"$f.tmp\" && mv \"$f.tmp\" \"$f\"\n" +
                        run + "printf '%s' \"$s\" > " + folder + "/opened-status.$id.tmp && mv " + folder +
                        "/opened-status.$id.tmp " + folder + "/opened-status.$id\n"
                        "exit $s\n");
    }
    setenv("PATH", (impl.folder + ":" + impl.previousPath).c_str(), 1);
    setenv("BROWSER", (impl.folder + "/browser").c_str(), 1);
}

DesktopRecorder::~DesktopRecorder() {
    setenv("PATH", impl_->previousPath.c_str(), 1);
    if (impl_->hadBrowser)
        setenv("BROWSER", impl_->previousBrowser.c_str(), 1);
    else
        unsetenv("BROWSER");
    // Records still being written by a detached helper are left to the system's /tmp cleaning.
    if (DIR* directory = opendir(impl_->folder.c_str())) {
        while (dirent* entry = readdir(directory)) unlink((impl_->folder + "/" + entry->d_name).c_str());
        closedir(directory);
    }
    rmdir(impl_->folder.c_str());
}

std::vector<ShellCall> DesktopRecorder::ShellCalls(std::size_t expected, Settle settle) {
    const std::map<std::string, std::string> records = WaitForRecords(impl_->folder, "opened.", expected, settle);
    const std::map<std::string, std::string> statuses =
        impl_->mode == DesktopMode::PassOn ? Records(impl_->folder, "opened-status.") : std::map<std::string, std::string>();
    std::vector<ShellCall> calls;
    for (const auto& [id, record] : records) {
        // Arguments as the program received them, each followed by a zero byte.
        std::vector<std::string> arguments;
        std::size_t start = 0;
        for (std::size_t end; (end = record.find('\0', start)) != std::string::npos; start = end + 1)
            arguments.push_back(record.substr(start, end - start));
        ShellCall call;
        call.file = arguments.empty() ? std::string() : arguments.front();
        for (std::size_t i = 1; i < arguments.size(); ++i) call.parameters += (i > 1 ? " " : "") + arguments[i];
        call.show = -1;
        if (impl_->mode == DesktopMode::PassOn) call.delivery = DeliveryOf(impl_->browser, statuses, id);
        calls.push_back(call);
    }
    return calls;
}

void DesktopRecorder::AwaitShellOutcomes(std::size_t first, std::chrono::milliseconds limit) {
    if (impl_->mode != DesktopMode::PassOn) return;
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const std::vector<ShellCall> calls = ShellCalls(0, Settle::No);
        const bool allKnown = std::all_of(calls.begin() + static_cast<std::ptrdiff_t>(std::min(first, calls.size())),
                                          calls.end(), [](const ShellCall& call) { return call.delivery->known; });
        if (allKnown || Clock::now() >= deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<ClipboardCopy> DesktopRecorder::ClipboardCopies(std::size_t expected, Settle settle) {
    const std::map<std::string, std::string> records = WaitForRecords(impl_->folder, "copied.", expected, settle);
    const std::map<std::string, std::string> statuses = impl_->mode == DesktopMode::PassOn
                                                            ? Records(impl_->folder, "copied-status.")
                                                            : std::map<std::string, std::string>();
    std::vector<ClipboardCopy> copies;
    for (const auto& [id, text] : records) {
        ClipboardCopy copy;
        copy.text = text;
        if (impl_->mode == DesktopMode::PassOn) copy.delivery = DeliveryOf(impl_->clipboardTool, statuses, id);
        copies.push_back(std::move(copy));
    }
    return copies;
}

std::vector<std::string> DesktopRecorder::ClipboardTexts(std::size_t expected) {
    std::vector<std::string> texts;
    for (ClipboardCopy& copy : ClipboardCopies(expected)) texts.push_back(std::move(copy.text));
    return texts;
}

void DesktopRecorder::RefuseClipboard(bool refuse) {
    const std::string marker = impl_->folder + "/refuse";
    if (refuse)
        std::ofstream{marker};
    else
        unlink(marker.c_str());
}

std::string DesktopRecorder::Browser() const { return impl_->browser; }
std::string DesktopRecorder::ClipboardTool() const { return impl_->clipboardTool; }

std::string DesktopRecorder::AsDesktopText(const std::string& ansi) { return qs::AnsiToUtf8(ansi); }

}  // namespace host
