// Tidewire2: a test host for the Quickseek plug-in, and a way for users to try a configuration.
// It loads the plug-in from a folder, plays the host's part (selection, language, version),
// runs commands against the plug-in's exports and reports what the plug-in did: in plain words
// by default, or as the raw answers and host calls (--trace).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "platform/CodePage.h"
#include "shortcut/ToolbarButton.h"
#include "tools/cli/ArgumentText.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/TerminalText.h"
#include "tools/host/HostState.h"
#include "tools/host/PluginLibrary.h"
#include "tools/host/Session.h"

namespace {

namespace fs = std::filesystem;

const char* const Synopsis =
    "usage: tidewire2 [options] [commands]\n"
    "\n"
    "Plays Tidewire's part for the Quickseek plug-in: loads the plug-in, reports a selection, a\n"
    "language and a version as the host would, runs the commands in order and tells what the\n"
    "plug-in did: the menu, what each click opens and copies, and why an item is disabled or a\n"
    "click refused (which pattern). (On Windows the program is Tidewire2.exe.)\n";

const char* const Epilogue =
    "commands, run in order (default: status):\n"
    "  init                call Init: read the configuration\n"
    "  menu                ask for every sub-menu item: caption, enabled or disabled and why\n"
    "  click N             pick sub-menu item N (from 0): run its search on the selection\n"
    "  shortcut            press the plug-in's shortcut: run the first item\n"
    "  register            call ApresCreationPlugin: register the configured shortcut\n"
    "  button PLACE        ask whether a toolbar button is wanted at PLACE (2 by default)\n"
    "  name                ask for the plug-in's display name\n"
    "  about               the about box's text, printed here instead of shown in a box\n"
    "  status              menu, buttons 1 and 2, register and click 0, before or after init\n"
    "\n"
    "Without --dry-run, click and shortcut really open the browser and fill the clipboard, and\n"
    "the report says which program did it (Linux: $BROWSER or xdg-open; wl-copy, xclip or xsel)\n"
    "and whether it failed.\n"
    "\n"
    "examples:\n"
    "  tidewire2 --config examples --select \"caf\\xE9 au lait\" --dry-run init menu click 0\n"
    "  tidewire2 --config ~/my-config --lang fr --select 978-2-07-036822-8 --dry-run init menu click 6\n"
    "  tidewire2 --config ~/my-config init register button 2 name about\n"
    "  Tidewire2.exe --plugin \"C:\\Program Files\\Tidewire\\Plugins\" --select Paris --dry-run init menu\n"
    "\n"
    "To see what the plug-in understood of a configuration and why, run quickseek-check.\n";

// Succeeds only when sscanf fills all four unsigned fields, so "1.8.0" gives 3 and leaves the
// host's version unchanged. The version is set only on success.
bool ParseVersion(const char* text) {
    unsigned parts[4] = {};
    if (std::sscanf(text, "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]) != 4) return false;
    host::SetHostVersion(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

// A whole signed 32-bit number, or nothing.
std::optional<std::int32_t> ParseNumber(const std::string& text) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The empty check is needed because strtoll on "" consumes nothing and leaves end at the
    // terminator, so "" would otherwise read as 0. Trailing text fails: "12a" stops end at 'a'. So
    // does a value out of range: "3000000000" is above INT32_MAX.
    if (text.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The default plug-in folder: this program's own when the library lies there. (The module
// whose folder the plug-in's code finds is, in this program, the program itself.)
std::string DefaultPluginFolder() {
    // The error_code overload of exists keeps a missing or unreadable folder from throwing. In
    // that case the result is ".", which Run turns into an absolute path for reports.
    std::error_code error;
    const std::string folder = qs::PluginDirectory();
    if (!folder.empty() && fs::exists(fs::u8path(folder) / host::PluginLibrary::FileName(), error)) return folder;
    return ".";
}

// A folder of the host's own with a copy of the library beside copies of the configuration
// files of another folder, so that the plug-in reads those; removed with this object.
class StagedFolder {
public:
    // path_ is empty only when Stage never ran, so nothing is removed then. Removal errors are
    // ignored so the destructor cannot throw.
    ~StagedFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(fs::u8path(path_), ignored);
    }
    // Folders in UTF-8.
    bool Stage(const std::string& pluginFolder, const std::string& configFolder, std::string* error) {
        std::error_code failure;
        if (!fs::is_directory(fs::u8path(configFolder), failure)) {
            *error = "no folder " + configFolder;
            return false;
        }
        const fs::path library = fs::u8path(pluginFolder) / host::PluginLibrary::FileName();
        // The steady clock's tick count only gives the folder a name that differs between runs.
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        const fs::path staged = fs::temp_directory_path(failure) / ("tidewire2-" + std::to_string(now));
        // path_ is set before anything is created, so the destructor also removes a folder that
        // Stage left half made.
        path_ = staged.u8string();
        fs::create_directories(staged, failure);
        fs::copy_file(library, staged / library.filename(), failure);
        // Each error_code call resets failure on success, so this tests the copy. A folder that
        // could not be made makes the copy fail too, which reports it here.
        if (failure) {
            *error = "cannot copy " + library.u8string() + " to " + path_ + ": " + failure.message();
            return false;
        }
        // Configuration files absent from configFolder are skipped, not reported. The plug-in then
        // finds only those that exist.
        for (const char* name : {qs::MainConfigFile, qs::PersonalConfigFile, qs::ToolbarBitmapFileName}) {
            const fs::path file = fs::u8path(configFolder) / name;
            if (fs::is_regular_file(file, failure)) fs::copy_file(file, staged / name, failure);
        }
        return true;
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Status 2 marks a failure of the command line or the host, as against 1 when the plug-in cannot
// be loaded or started.
int Fail(const std::string& message) {
    qs::cli::WriteUtf8(stderr, "tidewire2: " + message + "\n");
    return 2;
}

// The whole run: folders as paths are carried in UTF-8, selections as typed.
int Run(int argc, char** argv) {
    // Computed before the options are read, so --plugin simply overwrites it.
    std::string folder = DefaultPluginFolder();
    std::string configFolder;
    host::SessionSettings settings;
    std::vector<std::string> commands;
    qs::cli::CommandLine line("tidewire2", Synopsis, Epilogue);
    // Each option handler returns an empty string to accept the value, or a message that the
    // command line reports as an error.
    line.Valued("--plugin", "DIR",
                "the folder of the plug-in library (Quickseek.dll, or Quickseek.so); the plug-in reads its "
                "INI files from the same folder. Default: this program's folder when the library lies there, "
                "else the current one.",
                [&](const std::string& value) { folder = value; return ""; });
    line.Valued("--config", "DIR",
                "take " + std::string(qs::MainConfigFile) + " and " + qs::PersonalConfigFile +
                " from DIR instead: the host puts a copy of the library beside copies of them in a folder of "
                "its own, and removes it at the end",
                [&](const std::string& value) { configFolder = value; return ""; });
    line.Valued("--select", "TEXT",
                "the text selected in the host (default: nothing selected). It is handed over in the system's "
                "code page (here " + qs::AnsiCodePageName() + "), as Tidewire does; a character that the code "
                "page lacks is refused. \\xE9 stands for the byte E9, \\\\ for one backslash",
                [&](const std::string& value) {
                    std::string error;
                    // An empty optional means the text was refused, and error then holds the
                    // reason. The stored selection stays empty in that case.
                    host::Script().selection = qs::cli::SelectionFromArgument(value, &error);
                    if (host::Script().selection) return std::string();
                    return "--select: " + error + " (Tidewire hands the plug-in its selection in the system's code page, " +
                           qs::AnsiCodePageName() + ")";
                });
    line.Valued("--lang", "CODE",
                "the interface language the host reports (default: en; \"\" for none, which the plug-in reads "
                "as fr)",
                [&](const std::string& code) {
                    // Converted to the code page when possible, else kept as typed. Only two bytes
                    // are kept and a zero byte is added: "fr" gives "fr\0", "english" gives "en\0"
                    // and "" gives just "\0".
                    host::Script().languageBytes =
                        qs::cli::ArgumentToAnsi(code, nullptr).value_or(code).substr(0, 2) + std::string(1, '\0');
                    return "";
                });
    line.Valued("--host-version", "V",
                "the host's version a.b.c.d (default: 1.8.0.2; below 1.8.0.2 the about box warns)",
                [&](const std::string& value) {
                    return ParseVersion(value.c_str()) ? "" : "bad version " + value + " (want a.b.c.d)";
                });
    line.Flag("--dry-run",
              "show the address a search would open and the text it would copy, instead of opening the "
              "browser and filling the clipboard",
              [&] { settings.dryRun = true; });
    line.Flag("--trace",
              "for developers: the exports' raw answers, every call the plug-in makes to the host's "
              "functions, and texts as bytes (\\xE9)",
              [&] { settings.view = host::View::Trace; });
    line.Operands([&](const std::string& command) { commands.push_back(command); return ""; });
    // When Read yields a status (help, or a bad option), the run ends with it before anything is
    // loaded.
    if (const std::optional<int> status = line.Read(argc, argv)) return *status;
    if (commands.empty()) commands.push_back("status");
    // Commands are checked before anything is loaded: a typing error runs nothing.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string& command = commands[i];
        if (command == "click" || command == "button") {
            // click and button take the next operand as their number, so validation skips it. For
            // "click 0 menu", i goes 0 to 2. "click" at the end or "click x" fails.
            if (i + 1 >= commands.size() || !ParseNumber(commands[i + 1]))
                return Fail(command + " wants a number after it; see --help");
            ++i;
        } else if (command != "init" && command != "menu" && command != "shortcut" && command != "register" &&
                   command != "name" && command != "about" && command != "status") {
            return Fail("unknown command " + command + "; see --help");
        }
    }

    // Reports show the folder the user named, not the temporary copy that is actually loaded.
    settings.shownFolder = configFolder.empty() ? folder : configFolder;
    // A relative "." is replaced by the absolute current folder so reports show where the files
    // were read from. On error the path is left empty.
    if (settings.shownFolder == ".") {
        std::error_code ignored;
        settings.shownFolder = fs::current_path(ignored).u8string();
    }
    // Declared before library and outside the if. The staged folder therefore outlives the loaded
    // library and is removed only after it is unloaded.
    StagedFolder staged;
    if (!configFolder.empty()) {
        std::string error;
        if (!staged.Stage(folder, configFolder, &error)) return Fail(error);
        // From here on the plug-in is loaded from the staged copy, so it reads the copied
        // configuration files.
        folder = staged.Path();
        settings.staged = true;
    }
    settings.pluginFolder = folder;
    std::string error;
    // Load returns null on failure and fills error with the reason, giving status 1.
    std::unique_ptr<host::PluginLibrary> library = host::PluginLibrary::Load(folder, &error);
    if (!library) {
        qs::cli::WriteUtf8(stderr, "tidewire2: " + error + "\n");
        return 1;
    }
    {
        // The session lives in its own block because it works on the library. It must be gone
        // before the library is reset below.
        host::Session session(*library, settings);
        // A failed start ends the run with status 1 before any command is run.
        if (!session.Start()) return 1;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const std::string& command = commands[i];
            const bool numbered = command == "click" || command == "button";
            // The ++i steps past the number operand. Dereferencing ParseNumber is sound here
            // because the loop above already checked that operand.
            session.Run(command, numbered ? *ParseNumber(commands[++i]) : 0);
        }
        session.Finish();
    }
    // Unloads the library explicitly before stdout is flushed and the staged folder's destructor
    // removes the library file.
    library.reset();
    std::fflush(stdout);
    return 0;
}

}  // namespace

// A failure of the host itself (no temporary folder, no memory) ends the run with its reason
// and an error status, never with an uncaught exception.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        // Flushing stdout first puts the report printed so far ahead of the failure message on
        // stderr.
        std::fflush(stdout);
        // Fail gives status 2, so a host failure is told apart from a plug-in that would not load.
        return Fail(std::string("stopped: ") + failure.what());
    } catch (...) {
        std::fflush(stdout);
        return Fail("stopped by a failure of an unknown kind");
    }
}
