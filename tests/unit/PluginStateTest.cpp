// The module state at load and the fixed-size records.
#include <gtest/gtest.h>

#include <string>

#include "state/PluginBase.h"

// ResetState comes first because State() is shared by every test; without it, values left by an
// earlier test could pass or fail these checks.
TEST(PluginState, HoldsItsBuiltInValuesAtLoad) {
    qs::ResetState();
    const qs::PluginState& state = qs::State();
    EXPECT_FALSE(state.SearchEntries.has_value());
    EXPECT_EQ(state.EntryCount, 0);
    EXPECT_EQ(state.PluginOptions.Shortcut, "Ctrl+F10");
    EXPECT_EQ(state.PluginOptions.Encode, 1);
    EXPECT_TRUE(state.PluginOptions.Navigator && state.PluginOptions.Clipboard && state.PluginOptions.Trim &&
                state.PluginOptions.CtrlMenu && state.PluginOptions.BeepOnFailure);
    EXPECT_EQ(state.CurrentEntry.Encode, 1);
    EXPECT_TRUE(state.CurrentEntry.Navigator && state.CurrentEntry.Clipboard && state.CurrentEntry.Trim);
    EXPECT_TRUE(state.CurrentEntry.Title.empty() && state.CurrentEntry.Url.empty() && state.CurrentEntry.RegExp.empty());
    EXPECT_TRUE(state.IniPath.empty());
    EXPECT_TRUE(state.PluginName.empty());
    EXPECT_FALSE(state.SearchBusy);
}

TEST(PluginState, RecordsCutTheirTextsToTheirCapacities) {
    // ToRecord with no fit function cuts by byte count alone: 150 title bytes keep 100, and 300
    // URL or pattern bytes keep 255.
    qs::TCurrentEntry entry;
    entry.Title = std::string(150, 't');
    entry.Url = std::string(300, 'u');
    entry.RegExp = std::string(300, 'r');
    entry.Encode = 7;
    const qs::TSearchEntry record = entry.ToRecord();
    EXPECT_EQ(record.Title.Str(), std::string(100, 't'));
    EXPECT_EQ(record.Url.Str(), std::string(255, 'u'));
    EXPECT_EQ(record.RegExp.Str(), std::string(255, 'r'));
    EXPECT_EQ(record.Encode, 7);
}

// Shift-JIS: a byte of 81-9F or E0-FC starts a character of two bytes.
std::size_t ShiftJisFit(std::string_view text, std::size_t limit) {
    // end only moves by whole characters, so it always stops on a character boundary at or below
    // limit.
    std::size_t end = 0;
    while (end < text.size()) {
        const auto byte = static_cast<unsigned char>(text[end]);
        // Trace for a title of 99 't' then 0x93 0xFA with limit 100: at end 99 the byte 0x93 gives
        // length 2, and 99+2 exceeds 100, so 99 is returned.
        const std::size_t length = (byte >= 0x81 && byte <= 0x9F) || byte >= 0xE0 ? 2 : 1;
        if (end + length > limit) break;
        end += length;
    }
    return end;
}

TEST(PluginState, ADoubleByteCharacterIsNeverCutInTwo) {
    qs::TCurrentEntry entry;
    entry.Title = std::string(99, 't') + "\x93\xFA";   // the 100th byte starts a character of two
    entry.Url = std::string(254, 'u') + "\x93\xFA";
    // 253 bytes plus the two-byte character make exactly 255, the capacity.
    entry.RegExp = std::string(253, 'r') + "\x93\xFA";  // fits exactly
    const qs::TSearchEntry record = entry.ToRecord(&ShiftJisFit);
    EXPECT_EQ(record.Title.Str(), std::string(99, 't'));
    EXPECT_EQ(record.Url.Str(), std::string(254, 'u'));
    EXPECT_EQ(record.RegExp.Str(), entry.RegExp);
    // Without the code page's rule, the byte count alone.
    EXPECT_EQ(entry.ToRecord().Title.Str(), std::string(99, 't') + "\x93");
}

TEST(PluginState, ReleaseClearsTheListAndTheStrings) {
    qs::ResetState();
    qs::PluginState& state = qs::State();
    // Every field Release should clear is filled first, so the checks below prove clearing rather
    // than built-in values.
    state.SearchEntries.emplace(3);
    state.EntryCount = 3;
    state.IniPath = "x";
    state.PluginName = "y";
    state.Release();
    EXPECT_FALSE(state.SearchEntries.has_value());
    // Shortcut ends empty, not "Ctrl+F10": Release clears the option strings instead of restoring
    // their load values.
    EXPECT_TRUE(state.IniPath.empty() && state.PluginName.empty() && state.PluginOptions.Shortcut.empty());
    // Later tests then see the load values rather than this released state.
    qs::ResetState();
}
