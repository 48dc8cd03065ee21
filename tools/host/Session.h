// One run of the test host: the loaded plug-in, the desktop it talks to, and the commands
// carried out against its exports, each reported by the session's view (SessionView.h).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "tools/host/SessionView.h"

namespace host {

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

    const PluginExports& plugin_;
    std::unique_ptr<DesktopRecorder> desktop_;
    ConfigurationReading configuration_;
    SessionContext context_;
    std::unique_ptr<SessionView> view_;
};

}  // namespace host
