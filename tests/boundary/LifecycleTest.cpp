// The export table and what every export answers before Init, through the real library.
#include <cstring>

#include "tests/boundary/LoadedPlugin.h"

using Lifecycle = LoadedPlugin;

// Each name in PluginExportNames must resolve in the loaded library, and a failure message names
// the one that does not.
TEST_F(Lifecycle, ExportsAllEightFunctionsByName) {
    Load();
    for (const char* name : PluginExportNames) EXPECT_NE(Library().ExportByName(name), nullptr) << name;
}

TEST_F(Lifecycle, MenuItemsDoNotExistBeforeInitAndNothingIsWritten) {
    const host::PluginExports& plugin = Load();
    Host().selection = "text";
    // Before Init there is no entry list, so every index gives 0: negative, first, second and far
    // past the end. The out-arguments must keep their sentinels 0x55, 0x66 and "keep", which shows
    // nothing is written.
    for (std::int32_t index : {0, 1, -1, 1000}) {
        QsBool enabled = 0x55, visible = 0x66;
        char caption[8] = "keep";
        EXPECT_EQ(plugin.DefinirUnSousMenu(index, &enabled, &visible, 0, caption), 0) << index;
        EXPECT_EQ(enabled, 0x55);
        EXPECT_EQ(visible, 0x66);
        EXPECT_STREQ(caption, "keep");
    }
}

TEST_F(Lifecycle, ClickAnswersTrueBeforeInitAndSignalsAnEmptySelection) {
    const host::PluginExports& plugin = Load();
    // With no selection set, the click still answers 1 and beeps once, since the beep option is on
    // by default.
    EXPECT_EQ(plugin.OnClicSousMenu(0), 1);
    EXPECT_EQ(Host().CountCalls("Beep"), 1);
    Host().selection = "text";
    Host().ClearCalls();
    // With a selection, a click at any index answers 1 and gives no beep before Init. The shortcut
    // also answers 1.
    for (std::int32_t index : {0, -1, 7}) EXPECT_EQ(plugin.OnClicSousMenu(index), 1);
    EXPECT_EQ(Host().CountCalls("Beep"), 0);
    EXPECT_EQ(plugin.OnGereRaccourci(12345), 1);
}

TEST_F(Lifecycle, ButtonBeforeInitGivesTheDefaultsAndNoEntries) {
    const host::PluginExports& plugin = Load();
    std::int32_t icon = 7, position = 7, count = 7;
    char bitmap[32] = "keep";
    // Place 1 has no button by default. It answers 0 and sets only the icon to 0; position, count
    // and bitmap keep their sentinels.
    EXPECT_EQ(plugin.AjouterBoutonRaccourciMenu(1, &icon, bitmap, &position, &count), 0);
    EXPECT_EQ(icon, 0);
    EXPECT_EQ(position, 7);
    EXPECT_EQ(count, 7);
    EXPECT_STREQ(bitmap, "keep");

    // Place 2 has a button by default: icon -1 and position 100. The count is 0 because EntryCount
    // stays 0 until Init fills the entries.
    EXPECT_EQ(plugin.AjouterBoutonRaccourciMenu(2, &icon, bitmap, &position, &count), 1);
    EXPECT_EQ(icon, -1);
    EXPECT_EQ(position, 100);
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(bitmap, "Quickseek.bmp");
}

TEST_F(Lifecycle, RegistersTheShortcutWithItsModuleHandle) {
    const host::PluginExports& plugin = Load();
    Host().registrationResult = 0x12345678;
    // The default text "Ctrl+F10" is parsed with the library's modifier texts and the system
    // keyboard. The host's answer comes back unchanged. Argument 0 is the module handle, argument
    // 1 the constant 1, and argument 2 a 16-bit code.
    EXPECT_EQ(plugin.ApresCreationPlugin(), 0x12345678);
    ASSERT_EQ(Host().CountCalls("GestionRaccourciPlugin"), 1);
    const host::HostCall& call = Host().calls.back();
    EXPECT_EQ(call.arguments[1], 1);
    EXPECT_GE(call.arguments[2], 0);
    EXPECT_LE(call.arguments[2], 0xFFFF);
    EXPECT_NE(call.arguments[0], 0);
}

TEST_F(Lifecycle, LoadsAndUnloadsRepeatedlyWithAndWithoutInit) {
    Folder().Write("Quickseek.ini", "[SEARCH_A]\nfr_TITLE=A\nfr_URL=http://a/?q=%1\n");
    // Across 200 cycles, odd cycles run Init and even ones do not, so unload must release the
    // state in both shapes. Any crash or failed reload stops the loop.
    for (int cycle = 0; cycle < 200; ++cycle) {
        const host::PluginExports& plugin = Load();
        if (cycle % 2) plugin.Init(0, 0);
        QsBool enabled = 0, visible = 0;
        char caption[128];
        plugin.DefinirUnSousMenu(0, &enabled, &visible, 0, caption);
        Unload();
    }
}
