// quickseek-import: turns a browser's search engines and OpenSearch descriptions into
// Quickseek entries, on standard output or added to a plug-in folder's Quickseek_MY.ini.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "config/PluginLocation.h"
#include "config/Schema.h"
#include "platform/CodePage.h"
#include "tools/cli/ArgumentText.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/OwnConsole.h"
#include "tools/cli/TerminalText.h"
#include "tools/import/ImportRun.h"
#include "tools/import/SourceFinder.h"

namespace {

// A function rather than a constant because the text takes in AnsiCodePageName() at run time, so
// the help names the code page of the machine it runs on.
std::string Synopsis() {
    return "usage: quickseek-import [--into FOLDER] [--list] [--with-inactive] SOURCE...\n"
           "\n"
           "Turns search engines into Quickseek entries: one [SEARCH_...] section each, with\n"
           "fr_TITLE, fr_URL (\"%1\" where the query goes) and fr_ENCODE. A SOURCE is\n"
           "  - an OpenSearch description (.xml), as a site publishes it;\n"
           "  - a Chromium-family browser's \"Web Data\" file (Chrome, Chromium, Edge, Brave,\n"
           "    Vivaldi, Opera, Yandex), read from a copy: the browser may be running. The\n"
           "    searches it offers are imported, its default first; those it added on its own\n"
           "    from sites visited and those turned off are named and left (--with-inactive);\n"
           "  - Firefox's search.json.mozlz4: the engines the profile shows, the built-in ones\n"
           "    from the Firefox installation, those of a policy from its policies.json;\n"
           "  - a browser profile folder holding one of these, or a folder of profiles;\n"
           "  - a browser's name: chrome, chromium, edge, brave, vivaldi, opera, opera-gx,\n"
           "    yandex or firefox (chrome-beta, -dev, -canary, edge-beta, -dev, -canary), for\n"
           "    every profile it has on this system; all for every browser found here.\n"
           "Every engine that cannot be imported is named with the reason.\n"
           "\n"
           "Without --into the sections go to standard output, in the system's code page (here " +
           qs::AnsiCodePageName() + ")\n"
           "with Windows line ends, and the account of the engines to standard error.\n";
}

// The status 2 for a misused command line is what Run returns, and Guarded returns it on an
// exception; the other statuses come from RunImport.
const char* const Epilogue =
    "exit status: 0 every engine you chose imported or there already (the browser's own pages,\n"
    "such as @bookmarks, do not count), 1 some left out, 2 a source or folder that cannot be\n"
    "used (and nothing is written)\n"
    "\n"
    "Started with a double-click, quickseek-import does what\n"
    "  quickseek-import --ask --into FOLDER all\n"
    "does, for the folder it lies in, and waits for a key before its window closes.\n"
    "\n"
    "examples:\n"
    "  quickseek-import --list chrome firefox\n"
    "  quickseek-import --into \"C:\\Program Files (x86)\\Tidewire\\Plugins\" chrome\n"
    "  quickseek-import opensearch.xml > my-searches.ini\n";

// Every message gets the program's name in front and ends in one line end; it is written as UTF-8
// to standard error, so standard output keeps only the sections.
void Fail(const std::string& message) { qs::cli::WriteUtf8(stderr, "quickseek-import: " + message + "\n"); }

// The options fill one ImportRequest through their callbacks. A callback returns an empty string
// to accept its value, or a reason to refuse it. Rules that join several options are checked only
// after Read has taken every argument, so the order of the options does not matter. Example:
// "--ask --into F chrome" passes just as "--into F --ask chrome" does.
int Run(const std::vector<std::string>& arguments) {
    qs::importer::ImportRequest request;
    qs::cli::CommandLine line("quickseek-import", Synopsis(), Epilogue);
    line.Valued("--into", "FOLDER",
                "add the sections to FOLDER's " + std::string(qs::PersonalConfigFile) +
                    " (made when missing, in UTF-16 LE with its mark). Nothing of the file is changed: the "
                    "sections go after its last byte, in its encoding (ANSI, UTF-16 LE or UTF-8), a copy of it "
                    "is kept as " + qs::PersonalConfigFile +
                    ".bak, and it is replaced in one step. An engine whose address an entry has already is not "
                    "added again. The folder is then checked as quickseek-check checks it.",
                [&](const std::string& folder) {
                    // A second --into is refused rather than replacing the first, because
                    // request.into already holds a value once one has been given.
                    if (request.into) return "one --into folder only; see --help";
                    request.into = folder;
                    return "";
                });
    line.Flag("--ask", "with --into: say what would be added and left out, and ask before writing",
              [&] { request.ask = true; });
    line.Flag("--list", "say what would be imported and what would be left out; write nothing",
              [&] { request.list = true; });
    line.Flag("--with-inactive",
              "also the searches a Chromium-family browser holds without offering them: those it added on its "
              "own from sites visited, and those turned off",
              [&] { request.withInactive = true; });
    // Unlike --into, a repeated --firefox-installation is not refused: each one overwrites the
    // previous one, so the last one counts.
    line.Valued("--firefox-installation", "FOLDER",
                "the Firefox installation whose built-in engines a Firefox profile shows, for a profile copied "
                "from another machine (by default the one the profile last ran with, else the usual places)",
                [&](const std::string& folder) {
                    request.firefoxInstallation = folder;
                    return "";
                });
    // Sources are kept in the order given. A source named twice is kept twice, since nothing here
    // removes duplicates.
    line.Operands([&](const std::string& source) {
        request.sources.push_back(source);
        return "";
    });
    // A status from Read means the command line settled the outcome itself, so Run returns it
    // without importing anything.
    if (const std::optional<int> status = line.Read(arguments)) return *status;
    // --ask needs a file to write, and --list writes nothing, so asking only makes sense with
    // --into and without --list.
    if (request.ask && (!request.into || request.list)) {
        Fail("--ask goes with --into, and not with --list; see --help");
        return 2;
    }
    // This returns 2 before any source is opened, so nothing is read or written.
    if (request.sources.empty()) {
        Fail("no source given: name an OpenSearch description, a browser's file or profile folder, or a browser; see --help");
        return 2;
    }
    return qs::importer::RunImport(request);
}

// Started from Explorer, the importer lies in the plug-in folder it adds to, and a person who
// has typed nothing wants every browser's searches there, after a look at them.
int RunFromItsFolder() {
    // The same request as "--ask --into FOLDER all", with FOLDER being the plug-in directory the
    // program lies in.
    qs::importer::ImportRequest request;
    request.sources = {qs::importer::EveryBrowser};
    request.into = qs::PluginDirectory();
    request.ask = true;
    // Printed before the run, so the target folder is on screen before RunImport asks its
    // question.
    qs::cli::PrintLine("quickseek-import: the search engines of every browser on this system, for " + *request.into + "\n");
    return qs::importer::RunImport(request);
}

// Only a console of the program's own, together with no arguments at all, leads to the default
// run. With any argument, even from a double-click, the command line is read as usual. Any
// exception becomes status 2 with a one-line reason.
int Guarded(const std::vector<std::string>& arguments, bool ownConsole) {
    try {
        return ownConsole && arguments.empty() ? RunFromItsFolder() : Run(arguments);
    } catch (const std::exception& error) {
        Fail(std::string("stopped: ") + error.what() + "; nothing was written");
    } catch (...) {
        Fail("stopped on an unexpected failure; nothing was written");
    }
    // Reached only after one of the catches has reported the failure.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A console of its own closes as the program ends: it stays open to be read.
    const bool ownConsole = qs::cli::OwnsItsConsole();
    const int status = Guarded(qs::cli::ProgramArguments(argc, argv), ownConsole);
    // Both streams are flushed before WaitForKey, so the last lines are already in the window
    // while it waits for the key.
    std::fflush(stdout);
    std::fflush(stderr);
    if (ownConsole) qs::cli::WaitForKey();
    return status;
}
