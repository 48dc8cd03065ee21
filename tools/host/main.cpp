// Tidewire2: a test host for the Quickseek plug-in, and a way for users to try a configuration.
// It loads the plug-in from a folder, plays the host's part (selection, language, version),
// runs commands against the plug-in's exports and reports what the plug-in did: in plain words
// by default, or as the raw answers and host calls (--trace).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/cli/ArgumentText.h"
#include "tools/host/HostState.h"
#include "tools/host/PluginLibrary.h"
#include "tools/host/Session.h"

namespace {

namespace fs = std::filesystem;

const char* const Usage =
    "usage: tidewire2 [options] [commands]\n"
    "\n"
    "Plays Tidewire's part for the Quickseek plug-in: loads the plug-in, reports a selection, a\n"
    "language and a version as the host would, runs the commands in order and tells what the\n"
    "plug-in did: the menu, what each click opens and copies, and why an item is disabled or a\n"
    "click refused (which pattern). (On Windows the program is Tidewire2.exe.)\n"
    "\n"
    "options:\n"
    "  --plugin DIR        the folder of the plug-in library (Quickseek.dll, or Quickseek.so);\n"
    "                      the plug-in reads its INI files from the same folder. Default: this\n"
    "                      program's folder when the library lies there, else the current one.\n"
    "  --config DIR        take Quickseek.ini and Quickseek_MY.ini from DIR instead: the host\n"
    "                      puts a copy of the library beside copies of them in a folder of its\n"
    "                      own, and removes it at the end\n"
    "  --select TEXT       the text selected in the host (default: nothing selected). It is\n"
    "                      handed over in Windows-1252, as Tidewire does; a character that\n"
    "                      Windows-1252 lacks is refused. \\xE9 stands for the byte E9, \\\\ for\n"
    "                      one backslash\n"
    "  --lang CODE         the interface language the host reports (default: en; \"\" for none,\n"
    "                      which the plug-in reads as fr)\n"
    "  --host-version V    the host's version a.b.c.d (default: 1.8.0.2; below 1.8.0.2 the\n"
    "                      about box warns)\n"
    "  --dry-run           show the address a search would open and the text it would copy,\n"
    "                      instead of opening the browser and filling the clipboard\n"
    "  --trace             for developers: the exports' raw answers, every call the plug-in\n"
    "                      makes to the host's functions, and texts as bytes (\\xE9)\n"
    "  -h, --help          show this text\n"
    "\n"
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
    if (text.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The default plug-in folder: this program's own when the library lies there.
std::string DefaultPluginFolder(const char* program) {
    std::error_code error;
    const fs::path folder = fs::path(program).parent_path();
    if (!folder.empty() && fs::exists(folder / host::PluginLibrary::FileName(), error)) return folder.string();
    return ".";
}

// A folder of the host's own with a copy of the library beside copies of the configuration
// files of another folder, so that the plug-in reads those; removed with this object.
class StagedFolder {
public:
    ~StagedFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    bool Stage(const std::string& pluginFolder, const std::string& configFolder, std::string* error) {
        std::error_code failure;
        if (!fs::is_directory(configFolder, failure)) {
            *error = "no folder " + configFolder;
            return false;
        }
        const fs::path library = fs::path(pluginFolder) / host::PluginLibrary::FileName();
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = (fs::temp_directory_path(failure) / ("tidewire2-" + std::to_string(now))).string();
        fs::create_directories(path_, failure);
        fs::copy_file(library, fs::path(path_) / library.filename(), failure);
        if (failure) {
            *error = "cannot copy " + library.string() + " to " + path_ + ": " + failure.message();
            return false;
        }
        for (const char* name : {"Quickseek.ini", "Quickseek_MY.ini", "Quickseek.bmp"}) {
            const fs::path file = fs::path(configFolder) / name;
            if (fs::is_regular_file(file, failure)) fs::copy_file(file, fs::path(path_) / name, failure);
        }
        return true;
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

int Fail(const std::string& message, bool showUsage = false) {
    std::fprintf(stderr, "tidewire2: %s\n%s", message.c_str(), showUsage ? "see tidewire2 --help\n" : "");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The typed text of each argument (a selection) beside argv, whose file names the file
    // functions read.
    const std::vector<std::string> typed = qs::cli::ProgramArguments(argc, argv);
    std::string folder = DefaultPluginFolder(argv[0]);
    std::string configFolder;
    host::SessionSettings settings;
    std::vector<std::string> commands;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--plugin" && hasValue) {
            folder = argv[++i];
        } else if (arg == "--config" && hasValue) {
            configFolder = argv[++i];
        } else if (arg == "--dry-run") {
            settings.dryRun = true;
        } else if (arg == "--trace") {
            settings.view = host::View::Trace;
        } else if (arg == "--select" && hasValue) {
            std::string error;
            ++i;
            const std::string& text = static_cast<std::size_t>(i - 1) < typed.size() ? typed[i - 1] : arg;
            host::Script().selection = qs::cli::SelectionFromArgument(text, &error);
            if (!host::Script().selection)
                return Fail("--select: " + error + " (Tidewire hands the plug-in its selection in Windows-1252)");
        } else if (arg == "--lang" && hasValue) {
            host::Script().languageBytes = std::string(argv[++i]).substr(0, 2) + std::string(1, '\0');
        } else if (arg == "--host-version" && hasValue) {
            if (!ParseVersion(argv[++i])) return Fail(std::string("bad version ") + argv[i] + " (want a.b.c.d)");
        } else if (arg.rfind("-", 0) == 0 && arg.size() > 1 && !ParseNumber(arg)) {
            return Fail("unknown option " + arg + " (or it lacks its value)", true);
        } else {
            commands.push_back(arg);
        }
    }
    if (commands.empty()) commands.push_back("status");
    // Commands are checked before anything is loaded: a typing error runs nothing.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string& command = commands[i];
        if (command == "click" || command == "button") {
            if (i + 1 >= commands.size() || !ParseNumber(commands[i + 1]))
                return Fail(command + " wants a number after it", true);
            ++i;
        } else if (command != "init" && command != "menu" && command != "shortcut" && command != "register" &&
                   command != "name" && command != "about" && command != "status") {
            return Fail("unknown command " + command, true);
        }
    }

    settings.shownFolder = configFolder.empty() ? folder : configFolder;
    if (settings.shownFolder == ".") {
        std::error_code ignored;
        settings.shownFolder = fs::current_path(ignored).string();
    }
    StagedFolder staged;
    if (!configFolder.empty()) {
        std::string error;
        if (!staged.Stage(folder, configFolder, &error)) return Fail(error);
        folder = staged.Path();
        settings.staged = true;
    }
    settings.pluginFolder = folder;
    std::string error;
    std::unique_ptr<host::PluginLibrary> library = host::PluginLibrary::Load(folder, &error);
    if (!library) {
        std::fprintf(stderr, "tidewire2: %s\n", error.c_str());
        return 1;
    }
    {
        host::Session session(*library, settings);
        if (!session.Start()) return 1;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const std::string& command = commands[i];
            const bool numbered = command == "click" || command == "button";
            session.Run(command, numbered ? *ParseNumber(commands[++i]) : 0);
        }
        session.Finish();
    }
    library.reset();
    std::fflush(stdout);
    return 0;
}
