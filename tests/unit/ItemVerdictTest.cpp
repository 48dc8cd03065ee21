// The verdict on a menu item for a selection: enabled or not, the refusal and its beep, the
// same answer the menu, the search run and the tools take.
#include <gtest/gtest.h>

#include <string>

#include "search/ItemVerdict.h"

namespace {

using qs::Refusal;

// One row: what the host reports and returns for the selection, the entry's pattern and trim
// setting, and the verdict expected with default options.
struct VerdictCase {
    const char* name;
    // The reported length and the text can disagree: a length of 3 with an empty text means the
    // first byte was zero, which gives BeginsWithZeroByte rather than NothingSelected.
    std::int32_t reportedLength;
    std::string text;  // as read, up to the first zero byte
    const char* pattern;
    bool trim;
    Refusal refusal;
    bool enabled;  // with CTRLMENU on
};

TEST(ItemVerdict, NamesTheFirstReasonARunMeets) {
    // The rows also fix the order of the checks: trimmed spaces are refused before the pattern "("
    // is looked at, and the 122-byte text with back-references makes the search give up rather
    // than decide.
    const VerdictCase cases[] = {
        {"nothing selected", 0, "", "", true, Refusal::NothingSelected, false},
        {"a length below zero", -1, "", "", true, Refusal::NothingSelected, false},
        {"a zero first byte", 3, "", "", true, Refusal::BeginsWithZeroByte, false},
        {"spaces, trimmed", 3, "   ", "", true, Refusal::OnlySpaces, false},
        {"spaces, kept", 3, "   ", "", false, Refusal::None, true},
        {"spaces before a refused pattern", 3, "   ", "(", true, Refusal::OnlySpaces, false},
        {"a refused pattern", 3, "abc", "a(b", true, Refusal::PatternRefused, false},
        {"no match", 3, "abc", "^\\d+$", true, Refusal::NoMatch, false},
        {"a search that gave up", 122, std::string(120, 'a') + "bb", "^(a*)*(a*)*(a*)*\\1\\2\\3b$", true,
         Refusal::SearchGaveUp, false},
        {"a match", 5, " 123 ", "^\\d+$", true, Refusal::None, true},
        {"no pattern", 3, "abc", "", true, Refusal::None, true},
    };
    // Default options have CTRLMENU and BEEP on, so enabled and beeps both follow the refusal.
    qs::TPluginOptions options;
    for (const VerdictCase& c : cases) {
        qs::TCurrentEntry entry;
        entry.RegExp = c.pattern;
        entry.Trim = c.trim;
        const qs::ItemVerdict verdict = qs::JudgeItem(entry, options, c.reportedLength, c.text);
        EXPECT_EQ(verdict.refusal, c.refusal) << c.name;
        EXPECT_EQ(verdict.enabled, c.enabled) << c.name;
        EXPECT_EQ(verdict.steps.accepted, c.refusal == Refusal::None) << c.name;
        EXPECT_EQ(verdict.beeps, c.refusal != Refusal::None) << c.name << ": BEEP is on by default";
    }
}

TEST(ItemVerdict, ARefusedPatternCarriesItsFirstFault) {
    qs::TCurrentEntry entry;
    // Two faults: the ")" at position 2 comes before the unclosed "(" at 4, and the first one is
    // the one reported.
    entry.RegExp = "ab)c(";
    const qs::ItemVerdict verdict = qs::JudgeItem(entry, qs::TPluginOptions{}, 1, "x");
    ASSERT_TRUE(verdict.fault.has_value());
    EXPECT_EQ(verdict.fault->fault, qs::pattern::PatternFault::UnopenedGroup);
    EXPECT_EQ(verdict.fault->position, 2u);
}

TEST(ItemVerdict, OptionsDecideTheMenuAndTheBeepNotTheRun) {
    qs::TCurrentEntry entry;
    entry.RegExp = "^\\d+$";
    entry.Clipboard = false;
    qs::TPluginOptions options;
    // With both options off, a refused item stays enabled and silent, yet the refusal is still
    // judged.
    options.CtrlMenu = false;
    options.BeepOnFailure = false;
    const qs::ItemVerdict refused = qs::JudgeItem(entry, options, 3, "abc");
    EXPECT_TRUE(refused.enabled) << "without CTRLMENU an item is enabled while anything is selected";
    EXPECT_EQ(refused.refusal, Refusal::NoMatch) << "a pick still tests the pattern";
    EXPECT_FALSE(refused.beeps);
    // Even without CTRLMENU, nothing selected disables the item.
    EXPECT_FALSE(qs::JudgeItem(entry, options, 0, "").enabled);

    const qs::ItemVerdict accepted = qs::JudgeItem(entry, options, 3, "123");
    // Clipboard is off, so the run opens but does not copy, and its query is the selection as
    // read.
    EXPECT_TRUE(accepted.steps.opens);
    EXPECT_FALSE(accepted.steps.copies);
    EXPECT_EQ(accepted.steps.query, "123");
}

}  // namespace
