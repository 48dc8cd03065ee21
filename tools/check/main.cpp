// quickseek-check: reads a Quickseek plug-in folder the way the plug-in does, with the
// plug-in's own code, and says what it understood: the options, the menu per language and
// where each value came from, the sections that give no entry, and every problem.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "platform/CodePage.h"
#include "tools/check/CheckerSystem.h"
#include "tools/check/FolderCheck.h"
#include "tools/check/ReportWriters.h"
#include "tools/check/SectionRules.h"
#include "tools/cli/ArgumentText.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/OwnConsole.h"
#include "tools/cli/TerminalText.h"

namespace {

std::string Synopsis() {
    return "usage: quickseek-check [options] [FOLDER]\n"
           "\n"
           "Reads " + std::string(qs::MainConfigFile) + " and " + qs::PersonalConfigFile +
           " in FOLDER the way the plug-in does and reports\n"
           "what it understood: whether Quickseek.dll is there and its version, the options in force\n"
           "after each file, the menu in each language with the key and file every value came from,\n"
           "the sections that give no entry and why, the toolbar buttons, and every problem with its\n"
           "file, line, section and key.\n"
           "\n"
           "FOLDER defaults to the current folder; started with a double-click, the checker checks\n"
           "the folder it lies in and keeps its window open until a key is pressed.\n";
}

const char* const Epilogue =
    "exit status: 0 no problem, 1 warnings, 2 errors (or a folder or file that cannot be read)\n"
    "\n"
    "examples:\n"
    "  quickseek-check \"C:\\Program Files (x86)\\Tidewire\\Plugins\"\n"
    "  quickseek-check --lang en --try \"978-2-07-036822-8\" .\n"
    "  quickseek-check --json . > report.json\n";

// A command-line error, as text on standard error, or with --json as the report's JSON on
// standard output, as any other failure.
bool jsonOutput = false;

void Fail(const std::string& message) {
    if (jsonOutput) {
        qs::check::CheckReport report;
        report.fatal = message;
        qs::cli::WriteUtf8(stdout, qs::check::WriteJson(report));
        return;
    }
    qs::cli::WriteUtf8(stderr, "quickseek-check: " + message + "\n");
}

// The languages of a list such as "en,de"; "" when each is a language code, else why not.
std::string AddLanguages(const std::string& list, std::vector<std::string>& languages) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::string language = list.substr(start, comma - start);
        if (!qs::check::IsLanguageCode(language))
            return "--lang " + language + ": a host reports a language as one or two letters, such as en";
        languages.push_back(language);
        if (comma == std::string::npos) return "";
        start = comma + 1;
    }
}

// Reads the command line into the request; an exit status when the program ends here.
std::optional<int> ReadArguments(int argc, char** argv, qs::check::CheckRequest& request, bool& haveFolder) {
    qs::cli::CommandLine line("quickseek-check", Synopsis(), Epilogue);
    line.Errors(Fail);
    line.Valued("--lang", "CODE",
                "check the menu in this interface language (two letters, such as en); repeat it or give a "
                "list (en,de) for several. Default: every language the files have keys for, and fr.",
                [&](const std::string& list) { return AddLanguages(list, request.languages); });
    line.Valued("--try", "TEXT",
                "show, for the selected text TEXT, whether each menu item is enabled, the exact address a "
                "pick opens and what goes to the clipboard. TEXT is handed over in the system's code page "
                "(here " + qs::AnsiCodePageName() + "); \\xE9 stands for the byte E9, \\\\ for a backslash.",
                [&](const std::string& text) {
                    std::string error;
                    request.selection = qs::cli::SelectionFromArgument(text, &error);
                    if (request.selection) return std::string();
                    return "--try: " + error + " (the plug-in gets its selection in the system's code page, " +
                           qs::AnsiCodePageName() + ")";
                });
    line.Flag("--json", "write the report as JSON instead of text", [] { jsonOutput = true; });
    line.Operands([&](const std::string& folder) {
        if (haveFolder) return "one folder only; see --help";
        request.folder = folder;
        haveFolder = true;
        return "";
    });
    return line.Read(argc, argv);
}

int Run(int argc, char** argv, bool ownConsole) {
    qs::check::CheckRequest request;
    bool haveFolder = false;
    if (const std::optional<int> status = ReadArguments(argc, argv, request, haveFolder)) return *status;
    // Started from Explorer, the checker lies in the plug-in folder it is meant to check.
    if (!haveFolder) request.folder = ownConsole ? qs::PluginDirectory() : ".";

    const qs::check::CheckReport report = qs::check::CheckFolder(request);
    if (!report.fatal.empty() && !jsonOutput) {
        qs::cli::WriteUtf8(stderr, qs::check::WriteText(report));
        return report.ExitCode();
    }
    qs::cli::WriteUtf8(stdout, jsonOutput ? qs::check::WriteJson(report) : qs::check::WriteText(report));
    std::fflush(stdout);
    return report.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    // A console of its own closes as the program ends: it stays open to be read.
    const bool ownConsole = qs::cli::OwnsItsConsole();
    const int status = Run(argc, argv, ownConsole);
    std::fflush(stderr);
    if (ownConsole) qs::cli::WaitForKey();
    return status;
}
