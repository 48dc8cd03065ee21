// The two reports of a test host session. The session carries out each command against the
// plug-in's exports and hands what came back, raw, to its view: the user view tells what the
// plug-in did in plain words, with the reason for every refusal; the trace view prints the raw
// answers and every call the plug-in made to the host's functions.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/host/AboutBoxCapture.h"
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

// What a view reads: the session's library, desktop and reading of the configuration, and
// how much of the desktop's record it has reported.
struct SessionContext {
    PluginLibrary& library;
    SessionSettings settings;
    DesktopRecorder& desktop;
    const ConfigurationReading& configuration;
    std::optional<std::string> browserSetting;  // $BROWSER as the session found it
    std::size_t reportedShellCalls = 0;
    std::size_t reportedCopies = 0;
};

// One answer of DefinirUnSousMenu.
struct MenuAnswer {
    std::int32_t index = 0;
    bool exists = false;
    QsBool enabled = 0;
    QsBool visible = 0;
    std::string caption;
};

// One pick: the plug-in's answer, and what the host's reading of the configuration expects.
struct PickAnswer {
    std::int32_t index = 0;
    bool byShortcut = false;
    QsBool answer = 0;
    PlannedPick plan;
    std::size_t expectedShellCalls = 0;
    std::size_t expectedCopies = 0;
};

struct ButtonAnswer {
    std::int32_t place = 0;
    QsBool wanted = 0;
    std::int32_t icon = 0, position = 0, count = 0;
    std::string bitmap;
};

struct NameAnswer {
    QsBool copied = 0;
    std::string name;
    std::int32_t length = 0;
};

class SessionView {
public:
    virtual ~SessionView() = default;

    // The report's opening lines; false when the library lacks an export.
    virtual bool Start() = 0;
    // A command begins ("click 3", "init").
    virtual void Command(const std::string& command, const std::string& heading) = 0;
    // A part of "status" begins.
    virtual void BeginPart(const std::string& heading) = 0;
    virtual void EndParts() = 0;
    virtual void Initialized(bool first) = 0;
    // One item after the other, ending with the first that does not exist.
    virtual void MenuItem(const MenuAnswer& answer) = 0;
    virtual void Picked(const PickAnswer& pick) = 0;
    virtual void Registered(std::int32_t answer) = 0;
    virtual void ButtonAsked(const ButtonAnswer& button) = 0;
    virtual void Named(const NameAnswer& name) = 0;
    virtual void AboutShown(const std::vector<MessageBoxText>& boxes) = 0;
    virtual void Finished() = 0;
};

std::unique_ptr<SessionView> MakeUserView(SessionContext& context);
std::unique_ptr<SessionView> MakeTraceView(SessionContext& context);

}  // namespace host
