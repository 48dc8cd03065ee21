// The items of one sub-menu read the selection one after the other into one block: each item
// still judges the selection as the host has it now, whatever the item before did with its
// text, and nothing is held once the menu is built, a run has happened or the plug-in is
// unloaded.
#include <gtest/gtest.h>

#include <string>

#include "search/MenuItems.h"
#include "search/SearchRun.h"
#include "state/PluginBase.h"
#include "tools/host/HostState.h"

namespace {

class MenuSelectionBlock : public ::testing::Test {
protected:
    void SetUp() override {
        qs::ResetState();
        host::Script() = host::HostScript{};
        // A trimming entry that takes the text without its spaces, then entries that see it
        // with them again and take a text that changed in between.
        AddEntries({{"Trimmed", true, "^abc$"}, {"Untrimmed", false, "^  abc  $"}, {"Other", false, "^xyz$"}});
    }
    void TearDown() override { qs::ResetState(); }

    struct Rules {
        const char* title;
        bool trim;
        const char* pattern;
    };
    static void AddEntries(std::initializer_list<Rules> list) {
        std::vector<qs::TSearchEntry> entries;
        for (const Rules& rules : list) {
            qs::TSearchEntry entry;
            entry.Title.Assign(rules.title);
            entry.Url.Assign("https://example.org/?q=%1");
            entry.Trim = rules.trim;
            entry.RegExp.Assign(rules.pattern);
            entry.Clipboard = false;
            entry.Navigator = false;
            entries.push_back(entry);
        }
        qs::State().EntryCount = static_cast<std::int32_t>(entries.size());
        qs::State().SearchEntries.emplace(std::move(entries));
    }
    static bool Enabled(std::int32_t index) {
        const std::optional<qs::MenuItem> item = qs::DescribeMenuItem(index);
        EXPECT_TRUE(item.has_value()) << index;
        return item && item->enabled;
    }
    static std::size_t Held() { return qs::State().MenuSelectionBlock.capacity(); }
};

}  // namespace

TEST_F(MenuSelectionBlock, EachItemJudgesTheSelectionAsTheHostHasItNow) {
    const std::size_t unused = Held();
    // Long enough that the block is one of its own, not the string's inner bytes.
    const std::string padding(4096, ' ');
    host::Script().selection = "  abc  ";
    EXPECT_TRUE(Enabled(0));
    EXPECT_TRUE(Enabled(1));  // the spaces the first item trimmed are read again
    host::Script().selection = padding + "xyz";
    EXPECT_FALSE(Enabled(0));
    EXPECT_GE(Held(), padding.size());
    host::Script().selection = "xyz";
    EXPECT_FALSE(Enabled(1));
    EXPECT_TRUE(Enabled(2));  // shorter than the block: read to its own end only
    EXPECT_EQ(Held(), unused) << "the last item keeps no block";
}

TEST_F(MenuSelectionBlock, ReleasedByARunAndAtUnload) {
    host::Script().selection = std::string(4096, 'a');
    EXPECT_FALSE(Enabled(0));
    const std::size_t kept = Held();
    EXPECT_GE(kept, 4096u);
    qs::RunSearch(0);
    EXPECT_LT(Held(), kept);

    EXPECT_FALSE(Enabled(1));
    EXPECT_GE(Held(), 4096u);
    qs::State().Release();
    EXPECT_LT(Held(), kept);
}

TEST_F(MenuSelectionBlock, NotKeptWhereTheSelectionShrankOrWentAway) {
    host::Script().selection = std::string(8192, 'a');
    EXPECT_FALSE(Enabled(0));
    const std::size_t large = Held();
    // A much shorter selection is read into a block of its own size; the large one goes.
    host::Script().selection = std::string(1024, 'a');
    EXPECT_FALSE(Enabled(0));
    EXPECT_LT(Held(), large / 2);
    // No selection: nothing is read, and the block goes with the call.
    host::Script().selection.reset();
    EXPECT_FALSE(Enabled(0));
    EXPECT_LT(Held(), 1024u);
}
