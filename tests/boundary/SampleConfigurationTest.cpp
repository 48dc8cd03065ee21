// The sample configuration in examples/, loaded by the real library: the menu the host gets in
// English and French, the picks, the shortcut, the name and the button.
#include <cstring>
#include <memory>

#include "tools/host/DesktopRecorder.h"
#include "tests/boundary/LoadedPlugin.h"
#include "tests/support/SampleConfiguration.h"

namespace {

class SampleConfiguration : public LoadedPlugin {
protected:
    // Both sample files are copied from examples/ into the fresh test folder before Load, so the
    // library reads them at load and at Init.
    const host::PluginExports& Start(const char* language) {
        for (const char* name : {"Quickseek.ini", "Quickseek_MY.ini"})
            Folder().Write(name, qs_test::ReadFile(qs_test::SourceFile(std::string("examples/") + name)));
        // Three bytes: the first two characters of the language code, then a NUL.
        Host().languageBytes = std::string(language, 2) + std::string(1, '\0');
        const host::PluginExports& plugin = Load();
        plugin.Init(0, 0);
        return plugin;
    }
    std::vector<std::string> Captions(const host::PluginExports& plugin) {
        std::vector<std::string> captions;
        // The loop ends at the first index the library answers 0 for. The caption is zeroed, so an
        // item that writes no text gives an empty string.
        for (std::int32_t index = 0;; ++index) {
            QsBool enabled = 0, visible = 0;
            char caption[256] = {};
            if (!plugin.DefinirUnSousMenu(index, &enabled, &visible, 0, caption)) break;
            captions.push_back(caption);
        }
        return captions;
    }
};

}  // namespace

TEST_F(SampleConfiguration, MenuInEnglishAndFrench) {
    EXPECT_EQ(Captions(Start("en")), qs_test::sample::EnglishMenu);
    // Unloading between the two starts lets the second Load read the files and the language anew,
    // rather than keep the English state.
    Unload();
    EXPECT_EQ(Captions(Start("fr")), qs_test::sample::FrenchMenu);
}

TEST_F(SampleConfiguration, PicksOpenAndCopyWhatTheSampleSays) {
    const host::PluginExports& plugin = Start("en");
    // The recorder is created after Start, so the sample's load and Init leave nothing in it.
    host::DesktopRecorder desktop(Library());
    // These are running totals. ShellCalls(n) and ClipboardTexts(n) wait until n calls exist in
    // all, so each pick must ask for the count including every earlier pick.
    std::size_t opened = 0, copied = 0;
    for (const qs_test::sample::Pick& pick : qs_test::sample::EnglishPicks) {
        Host().selection = pick.selection;
        QsBool enabled = 0, visible = 0;
        char caption[256] = {};
        // The pick's item must exist, and its enabled state must match what the sample expects for
        // that selection.
        ASSERT_TRUE(plugin.DefinirUnSousMenu(static_cast<std::int32_t>(pick.item), &enabled, &visible, 0, caption));
        EXPECT_EQ(enabled != 0, pick.enabled) << pick.selection << " item " << pick.item;
        plugin.OnClicSousMenu(static_cast<std::int32_t>(pick.item));
        if (!pick.opens.empty()) ++opened;
        if (!pick.clipboard.empty()) ++copied;
        // Only the newest call is checked against the pick. Earlier calls were checked by earlier
        // picks.
        const std::vector<host::ShellCall> calls = desktop.ShellCalls(opened);
        const std::vector<std::string> texts = desktop.ClipboardTexts(copied);
        ASSERT_EQ(calls.size(), opened) << pick.selection << " item " << pick.item;
        ASSERT_EQ(texts.size(), copied) << pick.selection << " item " << pick.item;
        if (!pick.opens.empty()) {
            EXPECT_EQ(calls.back().file, pick.opens);
        }
        if (!pick.clipboard.empty()) {
            EXPECT_EQ(texts.back(), host::DesktopRecorder::AsDesktopText(pick.clipboard));
        }
    }
}

TEST_F(SampleConfiguration, ShortcutNameAndButton) {
    const host::PluginExports& plugin = Start("en");
    // Registration happens exactly once. Its code argument must be the sample's shortcut code.
    plugin.ApresCreationPlugin();
    ASSERT_EQ(Host().CountCalls("GestionRaccourciPlugin"), 1);
    for (const host::HostCall& call : Host().calls) {
        if (call.function == "GestionRaccourciPlugin") {
            EXPECT_EQ(call.arguments.at(2), qs_test::sample::ShortcutCode);
        }
    }

    std::int32_t icon = 0, position = 0, count = 0;
    char bitmap[64] = {};
    // The count must equal the number of menu items, one per entry loaded at Init.
    EXPECT_TRUE(plugin.AjouterBoutonRaccourciMenu(2, &icon, bitmap, &position, &count));
    EXPECT_EQ(count, static_cast<std::int32_t>(qs_test::sample::EnglishMenu.size()));
    EXPECT_STREQ(bitmap, "Quickseek.bmp");

    char name[4096] = {};
    std::int32_t length = 0;
    // Only the name text is checked; the reported length is not.
    ASSERT_TRUE(plugin.NomPlugin(name, &length));
    EXPECT_STREQ(name, "Quickseek web search");
}
