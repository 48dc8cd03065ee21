// Item numbers outside the list are ordinary input from the host: they take a plain branch
// (no exception, which the exports would only catch), with the host seeing the same calls.
#include <gtest/gtest.h>

#include "search/MenuItems.h"
#include "search/SearchRun.h"
#include "state/PluginBase.h"
#include "tools/host/HostState.h"

namespace {

class ItemNumber : public ::testing::Test {
protected:
    void SetUp() override {
        qs::ResetState();
        AddOneEntry();
        host::Script() = host::HostScript{};
        host::Script().selection = "abc";
    }
    void TearDown() override { qs::ResetState(); }

    static void AddOneEntry() {
        qs::TSearchEntry entry;
        entry.Title.Assign("Web");
        entry.Url.Assign("https://example.org/?q=%1");
        entry.Clipboard = false;
        entry.Navigator = false;
        qs::State().SearchEntries.emplace(1, entry);
        qs::State().EntryCount = 1;
    }
};

}  // namespace

TEST_F(ItemNumber, OutsideTheListNoItemAndTheSelectionStillRead) {
    for (const std::int32_t index : {-1, INT32_MIN, 1, INT32_MAX}) {
        host::Script().ClearCalls();
        std::optional<qs::MenuItem> item;
        EXPECT_NO_THROW(item = qs::DescribeMenuItem(index)) << index;
        EXPECT_FALSE(item.has_value()) << index;
        EXPECT_EQ(host::Script().CountCalls("TexteSelectionne"), 1) << index;
    }
    const std::optional<qs::MenuItem> item = qs::DescribeMenuItem(0);
    ASSERT_TRUE(item.has_value());
    EXPECT_TRUE(item->enabled);
    EXPECT_EQ(item->caption, "Web");
}

TEST_F(ItemNumber, ANegativeRunReadsTheSelectionAndEndsWithoutSignal) {
    host::Script().ClearCalls();
    EXPECT_NO_THROW(qs::RunSearch(-1));
    EXPECT_EQ(host::Script().CountCalls("TexteSelectionne"), 1);
    EXPECT_EQ(host::Script().CountCalls("Beep"), 0);
    EXPECT_FALSE(qs::State().SearchBusy);
    // Past the end: refused with the signal, like a selection the entry refuses.
    host::Script().ClearCalls();
    EXPECT_NO_THROW(qs::RunSearch(1));
    EXPECT_EQ(host::Script().CountCalls("Beep"), 1);
}
