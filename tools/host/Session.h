// One run of the test host: the loaded plug-in, the desktop it talks to, and the commands
// carried out against its exports, each reported in one of two views.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/host/ConfigurationReading.h"
#include "tools/host/DesktopRecorder.h"
#include "tools/host/PluginLibrary.h"

namespace host {

enum class View {
    User,   // what a person sees: the menu, what each click does and why one is refused
    Trace,  // for developers: the exports' raw answers and every call to the host's functions
};

struct SessionSettings {
    View view = View::User;
    bool dryRun = false;
    std::string pluginFolder;  // where the library was loaded from (the staged copy, with --config)
    std::string shownFolder;   // the folder to name in the report: the configuration's
    bool staged = false;       // the library is a copy beside the files of --config
};

class Session {
public:
    Session(PluginLibrary& library, SessionSettings settings);
    ~Session();

    // The report's opening lines; false when the library lacks an export.
    bool Start();
    // Runs one command (already checked): "init", "menu", "click" with its number...
    void Run(const std::string& command, std::int32_t number);
    void Finish();

private:
    void Init();
    void Menu();
    void Pick(std::int32_t index, bool byShortcut);
    void Register();
    void Button(std::int32_t place);
    void Name();
    void About();
    void Status();

    // Trace view: the calls to the host since the last report, and what reached the desktop.
    void TraceHostCalls(std::size_t shellCalls = 0);
    // User view: what a pick did, from what reached the host and the desktop.
    void ReportPick(const PlannedPick& plan, std::size_t expectedShellCalls, std::size_t expectedCopies);

    PluginLibrary& library_;
    const PluginExports& plugin_;
    SessionSettings settings_;
    std::unique_ptr<DesktopRecorder> desktop_;
    ConfigurationReading configuration_;
    std::optional<std::string> browserSetting_;  // $BROWSER as this program found it
    std::size_t reportedShellCalls_ = 0;
    std::size_t reportedCopies_ = 0;
    // User view: the indentation of the lines under a command, and whether the command is a
    // part of "status", which names its parts itself.
    std::string indent_ = "  ";
    bool nested_ = false;
};

}  // namespace host
