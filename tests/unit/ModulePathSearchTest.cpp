// Finding the module's path against a scripted system: GetModuleFileNameExW with its
// growing buffer on the NT family, the ToolHelp module walk on the others; UTF-8 out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ModulePathSearch.h"

namespace {

// Two distinct module handles that are only compared, never dereferenced: kPlugin is the module
// whose path is wanted, kOther a different one, so a walk that took the wrong entry would give a
// wrong path.
void* const kPlugin = reinterpret_cast<void*>(0x10000000);
void* const kOther = reinterpret_cast<void*>(0x20000000);

// GetModuleFileNameExW over a name: copies what fits and answers the count, which equals the
// size when the name was cut (the older systems write no zero then).
struct ScriptedModuleFileName {
    // The u16string form takes names beyond ASCII; the std::string form widens each byte to one
    // char16_t, so it suits ASCII names only.
    explicit ScriptedModuleFileName(std::u16string text) : name(std::move(text)) {}
    explicit ScriptedModuleFileName(const std::string& ascii) : name(ascii.begin(), ascii.end()) {}

    std::u16string name;
    // Every buffer size offered, in call order, so a test can check the exact growth sequence;
    // moduleAsked keeps only the handle of the last call.
    std::vector<std::uint32_t> sizesAsked;
    void* moduleAsked = nullptr;

    // A name shorter than size is copied with its zero and its length answered; otherwise exactly
    // size characters are copied, with no zero, and size is answered. For example, a 260-character
    // name in a 260 buffer answers 260, which tells the caller the name may have been cut.
    std::uint32_t operator()(void* module, char16_t* buffer, std::uint32_t size) {
        sizesAsked.push_back(size);
        moduleAsked = module;
        // Strictly less, so the zero still fits: name.size() + 1 <= size.
        if (name.size() < size) {
            std::copy(name.c_str(), name.c_str() + name.size() + 1, buffer);
            return static_cast<std::uint32_t>(name.size());
        }
        std::copy(name.data(), name.data() + size, buffer);
        return size;
    }
};

// The lambda captures function by reference so its recorded sizes stay readable after the search;
// function must outlive the returned source.
qs::ModuleNameSource NtSource(ScriptedModuleFileName& function) {
    qs::ModuleNameSource source;
    source.platformId = qs::PlatformWin32Nt;
    source.moduleFileName = [&function](void* module, char16_t* buffer, std::uint32_t size) {
        return function(module, buffer, size);
    };
    return source;
}

TEST(ModulePathSearch, AsksGetModuleFileNameExForThePluginsModule) {
    ScriptedModuleFileName function{"C:\\Plugins\\Quickseek.dll"};
    EXPECT_EQ(qs::FindModulePath(NtSource(function), kPlugin), "C:\\Plugins\\Quickseek.dll");
    // A name that fits is asked for once, with the 260-character first buffer.
    EXPECT_EQ(function.sizesAsked, std::vector<std::uint32_t>{260});
    EXPECT_EQ(function.moduleAsked, kPlugin);
}

// The search doubles the buffer while the answer equals the size. For a 520-character name: 260
// answers 260, 520 answers 520, and 1040 answers 520, so three calls. For 3000 characters: 260,
// 520, 1040 and 2080 are all filled, and 4160 holds it.
TEST(ModulePathSearch, DoublesTheBufferWhileTheNameFillsIt) {
    const struct {
        std::size_t nameLength;
        std::vector<std::uint32_t> sizes;
    } cases[] = {
        {259, {260}},
        {260, {260, 520}},  // exactly the buffer's size: perhaps cut, so asked again
        {519, {260, 520}},
        {520, {260, 520, 1040}},
        {3000, {260, 520, 1040, 2080, 4160}},
    };
    for (const auto& c : cases) {
        // "C:\\" is three characters, so the name totals nameLength; each row needs nameLength of
        // at least 3.
        ScriptedModuleFileName function{"C:\\" + std::string(c.nameLength - 3, 'a')};
        EXPECT_EQ(qs::FindModulePath(NtSource(function), kPlugin), std::string(function.name.begin(), function.name.end()))
            << c.nameLength;
        EXPECT_EQ(function.sizesAsked, c.sizes) << c.nameLength;
    }
}

// A zero answer, an unbound (empty) function and an exception from the call all end as empty text;
// none of them escapes FindModulePath.
TEST(ModulePathSearch, EveryFailureOnNtEndsAsEmptyText) {
    qs::ModuleNameSource failing;
    failing.platformId = qs::PlatformWin32Nt;
    failing.moduleFileName = [](void*, char16_t*, std::uint32_t) { return 0u; };
    EXPECT_EQ(qs::FindModulePath(failing, kPlugin), "");

    qs::ModuleNameSource unbound;  // PSAPI or its function missing
    unbound.platformId = qs::PlatformWin32Nt;
    EXPECT_EQ(qs::FindModulePath(unbound, kPlugin), "");

    qs::ModuleNameSource throwing;
    throwing.platformId = qs::PlatformWin32Nt;
    throwing.moduleFileName = [](void*, char16_t*, std::uint32_t) -> std::uint32_t { throw std::bad_alloc(); };
    EXPECT_EQ(qs::FindModulePath(throwing, kPlugin), "");

    // A source that fills every buffer would grow it without end; the search gives up.
    std::vector<std::uint32_t> sizes;
    qs::ModuleNameSource alwaysFull;
    alwaysFull.platformId = qs::PlatformWin32Nt;
    // The lambda always answers size, so every buffer looks cut and the doubling would otherwise
    // never stop.
    alwaysFull.moduleFileName = [&sizes](void*, char16_t* buffer, std::uint32_t size) {
        sizes.push_back(size);
        std::fill(buffer, buffer + size, u'a');
        return size;
    };
    EXPECT_EQ(qs::FindModulePath(alwaysFull, kPlugin), "");
    // The buffer must have grown past 32767 characters before the search stopped, yet never past
    // ModuleNameLargestBufferSize, which bounds the loop.
    EXPECT_GT(sizes.back(), 32767u);
    EXPECT_LE(sizes.back(), qs::ModuleNameLargestBufferSize);
}

TEST(ModulePathSearch, AFolderInAnyScriptComesOutAsUtf8) {
    ScriptedModuleFileName polish{u"C:\\Plugins\\\u0141\u00F3d\u017A\\Quickseek.dll"};
    // Characters inside the basic plane and a surrogate pair (U+1F50E) must both convert; the pair
    // becomes a single four-byte UTF-8 sequence.
    EXPECT_EQ(qs::FindModulePath(NtSource(polish), kPlugin), "C:\\Plugins\\\u0141\u00F3d\u017A\\Quickseek.dll");
    ScriptedModuleFileName beyondTheBasicPlane{u"C:\\\U0001F50E\\Quickseek.dll"};
    EXPECT_EQ(qs::FindModulePath(NtSource(beyondTheBasicPlane), kPlugin), "C:\\\U0001F50E\\Quickseek.dll");
    // A surrogate without its partner names a file UTF-8 cannot: no folder, as for any failure.
    ScriptedModuleFileName broken{std::u16string(u"C:\\") + char16_t(0xD800) + u"\\Quickseek.dll"};
    EXPECT_EQ(qs::FindModulePath(NtSource(broken), kPlugin), "");
}

// The ToolHelp walk over a scripted module list.
struct ScriptedSnapshot {
    // modules is delivered in order; opens set to false makes openSnapshot fail; opened and closed
    // count calls so tests can check that each open snapshot is closed; delivered is the next
    // index and, after a walk, how many entries were handed out.
    std::vector<qs::ModuleEntryFields> modules;
    bool opens = true;
    int opened = 0, closed = 0;
    std::size_t delivered = 0;

    // The snapshot handle is this object itself, and each callback checks that it gets that same
    // handle back; the ScriptedSnapshot must outlive the returned source.
    qs::ModuleNameSource Source(std::uint32_t platformId) {
        qs::ModuleNameSource source;
        source.platformId = platformId;
        source.openSnapshot = [this]() -> void* {
            if (!opens) return nullptr;
            ++opened;
            return this;
        };
        source.firstModule = [this](void* snapshot, qs::ModuleEntryFields& entry) {
            EXPECT_EQ(snapshot, this);
            // firstModule restarts delivery at the beginning, so each walk sees the whole list
            // again.
            delivered = 0;
            return Deliver(entry);
        };
        source.nextModule = [this](void* snapshot, qs::ModuleEntryFields& entry) {
            EXPECT_EQ(snapshot, this);
            return Deliver(entry);
        };
        source.closeSnapshot = [this](void* snapshot) {
            EXPECT_EQ(snapshot, this);
            ++closed;
        };
        return source;
    }
    // Copies the next entry and advances; once every entry has been delivered it answers false,
    // which ends the walk.
    bool Deliver(qs::ModuleEntryFields& entry) {
        if (delivered == modules.size()) return false;
        entry = modules[delivered++];
        return true;
    }
};

qs::ModuleEntryFields Module(void* handle, const std::string& path) {
    qs::ModuleEntryFields entry;
    entry.module = handle;
    // At most sizeof exePath bytes are copied, so longer paths are cut; no zero is written here.
    std::memcpy(entry.exePath, path.data(), std::min(path.size(), sizeof entry.exePath));
    return entry;
}

TEST(ModulePathSearch, WalksTheModuleListWhenNotNt) {
    for (std::uint32_t platformId : {0u, 1u, 3u}) {  // Win32s, the Windows 95 family, anything else
        ScriptedSnapshot snapshot;
        snapshot.modules = {Module(kOther, "C:\\Host\\Tidewire2.exe"), Module(kPlugin, "C:\\Host\\Quickseek.dll"),
                            Module(kPlugin, "C:\\Elsewhere\\Quickseek.dll")};
        EXPECT_EQ(qs::FindModulePath(snapshot.Source(platformId), kPlugin), "C:\\Host\\Quickseek.dll") << platformId;
        // kOther comes first and the first kPlugin entry second; the third entry, with a different
        // path, is never delivered, so the first match wins.
        EXPECT_EQ(snapshot.delivered, 2u) << "stops at the first match";
        EXPECT_EQ(snapshot.opened, 1);
        EXPECT_EQ(snapshot.closed, 1);
    }
}

TEST(ModulePathSearch, ModuleListFailuresEndAsEmptyTextAndCloseTheSnapshot) {
    ScriptedSnapshot notListed;
    notListed.modules = {Module(kOther, "C:\\Host\\Tidewire2.exe")};
    EXPECT_EQ(qs::FindModulePath(notListed.Source(1), kPlugin), "");
    EXPECT_EQ(notListed.closed, 1);

    ScriptedSnapshot empty;
    EXPECT_EQ(qs::FindModulePath(empty.Source(1), kPlugin), "");
    EXPECT_EQ(empty.closed, 1);

    ScriptedSnapshot noSnapshot;
    noSnapshot.opens = false;
    EXPECT_EQ(qs::FindModulePath(noSnapshot.Source(1), kPlugin), "");
    // No snapshot was opened, so there is none to close.
    EXPECT_EQ(noSnapshot.closed, 0);

    ScriptedSnapshot throwing;
    throwing.modules = {Module(kOther, "x")};
    qs::ModuleNameSource source = throwing.Source(1);
    // Only nextModule throws; firstModule has already delivered kOther, so the fault comes
    // mid-walk, and the snapshot must still be closed once.
    source.nextModule = [](void*, qs::ModuleEntryFields&) -> bool { throw std::runtime_error("fault"); };
    EXPECT_EQ(qs::FindModulePath(source, kPlugin), "");
    EXPECT_EQ(throwing.closed, 1);

    qs::ModuleNameSource unbound;  // kernel32 without the ToolHelp functions
    unbound.platformId = 1;
    EXPECT_EQ(qs::FindModulePath(unbound, kPlugin), "");
}

TEST(ModulePathSearch, TheModuleListsAnsiPathComesOutAsUtf8) {
    // The stand-in's code page is Windows-1252: E9 is "\u00E9".
    ScriptedSnapshot snapshot;
    snapshot.modules = {Module(kPlugin, "C:\\caf\xE9\\Quickseek.dll")};
    EXPECT_EQ(qs::FindModulePath(snapshot.Source(1), kPlugin), "C:\\caf\u00E9\\Quickseek.dll");
}

TEST(ModulePathSearch, ThePathFieldIsReadUpToItsZeroAndNoFurther) {
    ScriptedSnapshot full;
    qs::ModuleEntryFields entry;
    entry.module = kPlugin;
    // Every byte is 'p', so the expected path is exactly ModuleEntryPathSize characters: the read
    // stops at the field's end.
    std::memset(entry.exePath, 'p', sizeof entry.exePath);  // no zero in the whole field
    full.modules = {entry};
    EXPECT_EQ(qs::FindModulePath(full.Source(1), kPlugin), std::string(qs::ModuleEntryPathSize, 'p'));
}

TEST(ModulePathSearch, NtDoesNotWalkTheModuleListAndOthersDoNotAskPsapi) {
    ScriptedSnapshot snapshot;
    snapshot.modules = {Module(kPlugin, "C:\\Walked\\Quickseek.dll")};
    ScriptedModuleFileName function{"C:\\Asked\\Quickseek.dll"};
    // Both kinds of callback are bound on one source, so platformId alone decides which one is
    // used.
    qs::ModuleNameSource source = snapshot.Source(qs::PlatformWin32Nt);
    source.moduleFileName = [&function](void* module, char16_t* buffer, std::uint32_t size) {
        return function(module, buffer, size);
    };
    EXPECT_EQ(qs::FindModulePath(source, kPlugin), "C:\\Asked\\Quickseek.dll");
    EXPECT_EQ(snapshot.opened, 0);
    source.platformId = 1;
    // Cleared so that the emptiness check that follows sees only calls made by the non-NT search.
    function.sizesAsked.clear();
    EXPECT_EQ(qs::FindModulePath(source, kPlugin), "C:\\Walked\\Quickseek.dll");
    EXPECT_TRUE(function.sizesAsked.empty());
}

}  // namespace
