// The commands of the test host: each calls the plug-in's exports as Tidewire would and hands
// the answers to the session's view.
#include "tools/host/Session.h"

#include <cstdlib>

#include "tools/host/HostState.h"

namespace host {

namespace {

// An empty $BROWSER counts as unset, so the user view says it is not set instead of naming an
// empty program.
std::optional<std::string> BrowserSetting() {
    const char* browser = std::getenv("BROWSER");
    if (browser && *browser) return std::string(browser);
    return std::nullopt;
}

}  // namespace

// Members are built in declaration order: desktop_ and configuration_ (not yet read) exist before
// context_ takes references to them, and view_ comes last because it keeps context_. A dry run
// only records desktop calls; otherwise they are passed on.
Session::Session(PluginLibrary& library, SessionSettings settings)
    : plugin_(library.Exports()),
      desktop_(std::make_unique<DesktopRecorder>(library, settings.dryRun ? DesktopMode::Record : DesktopMode::PassOn)),
      context_{library, settings, *desktop_, configuration_, BrowserSetting()},
      view_(settings.view == View::Trace ? MakeTraceView(context_) : MakeUserView(context_)) {}

Session::~Session() = default;

bool Session::Start() { return view_->Start(); }

void Session::Run(const std::string& command, std::int32_t number) {
    // Only click and button carry their number into the heading; the shortcut always picks item 0
    // and the other commands ignore the number.
    const bool numbered = command == "click" || command == "button";
    view_->Command(command, numbered ? command + " " + std::to_string(number) : command);
    // A command outside this chain gets its heading and nothing else.
    if (command == "init") {
        Init();
    } else if (command == "menu") {
        Menu();
    } else if (command == "click") {
        Pick(number, false);
    } else if (command == "shortcut") {
        Pick(0, true);
    } else if (command == "register") {
        Register();
    } else if (command == "button") {
        Button(number);
    } else if (command == "name") {
        Name();
    } else if (command == "about") {
        About();
    } else if (command == "status") {
        Status();
    }
}

// The menu, the buttons at places 1 and 2, the registration and a click on item 0.
void Session::Status() {
    // Each part's heading is given before its command's output, and EndParts afterwards lets the
    // view return to the command's own indentation.
    view_->BeginPart("menu");
    Menu();
    for (const std::int32_t place : {1, 2}) {
        view_->BeginPart("button " + std::to_string(place));
        Button(place);
    }
    view_->BeginPart("register");
    Register();
    view_->BeginPart("click 0");
    Pick(0, false);
    view_->EndParts();
}

void Session::Finish() {
    // The recorder is destroyed before the view's closing report; desktop_ is null afterwards and
    // context_ still refers to it, so no command may run after Finish.
    desktop_.reset();
    view_->Finished();
}

void Session::Init() {
    // The plug-in's Init runs on every init command, but the host reads the configuration only on
    // the first; the view is told whether this was that first reading.
    plugin_.Init(0, 0);
    const bool first = !configuration_.IsRead();
    if (first) configuration_.Read(context_.settings.pluginFolder, Script().languageBytes);
    view_->Initialized(first);
}

void Session::Menu() {
    // Asks for items 0, 1, 2… until the plug-in answers false; that first missing item is handed
    // to the view too, which takes it as the menu's end.
    for (std::int32_t index = 0;; ++index) {
        MenuAnswer answer;
        answer.index = index;
        // The flags start nonzero, so a plug-in that never writes them shows the item as enabled
        // and visible rather than as a plausible 0.
        answer.enabled = answer.visible = 0xCC;
        char caption[CaptionBufferSize] = {};
        answer.exists = plugin_.DefinirUnSousMenu(index, &answer.enabled, &answer.visible, 0, caption) != 0;
        answer.caption = caption;
        view_->MenuItem(answer);
        if (!answer.exists) return;
    }
}

void Session::Pick(std::int32_t index, bool byShortcut) {
    PickAnswer pick;
    pick.index = index;
    pick.byShortcut = byShortcut;
    // The plan is made before the plug-in runs, from the selection it will be given; each expected
    // count is what was already reported plus one when the plan accepts and the entry opens (or
    // copies), so the view knows how many records to wait for.
    pick.plan = configuration_.Plan(index, Script().selection);
    const qs::SearchSteps& steps = pick.plan.verdict.steps;
    pick.expectedShellCalls = context_.reportedShellCalls + (steps.accepted && steps.opens ? 1 : 0);
    pick.expectedCopies = context_.reportedCopies + (steps.accepted && steps.copies ? 1 : 0);
    // A shortcut runs through OnGereRaccourci with 0, never through OnClicSousMenu.
    pick.answer = byShortcut ? plugin_.OnGereRaccourci(0) : plugin_.OnClicSousMenu(index);
    view_->Picked(pick);
}

void Session::Register() { view_->Registered(plugin_.ApresCreationPlugin()); }

void Session::Button(std::int32_t place) {
    ButtonAnswer button;
    button.place = place;
    // Prefilled like the bitmap, so values the plug-in never writes show as this pattern in the
    // report.
    button.icon = button.position = button.count = 0x5A5A5A5A;
    char bitmap[BitmapNameBufferSize] = "(untouched)";
    button.wanted = plugin_.AjouterBoutonRaccourciMenu(place, &button.icon, bitmap, &button.position, &button.count);
    button.bitmap = bitmap;
    view_->ButtonAsked(button);
}

void Session::Name() {
    NameAnswer name;
    char text[PluginNameBufferSize] = "(untouched)";
    // -1 shows whether the plug-in wrote a length at all.
    name.length = -1;
    name.copied = plugin_.NomPlugin(text, &name.length);
    name.name = text;
    view_->Named(name);
}

void Session::About() {
    // The capture spans the ShowInformation call; its Finish hands the view the boxes it
    // collected.
    AboutBoxCapture capture(context_.library);
    plugin_.ShowInformation();
    view_->AboutShown(capture.Finish());
}

}  // namespace host
