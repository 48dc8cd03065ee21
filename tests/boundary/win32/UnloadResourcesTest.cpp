// What a load and an unload of the DLL leave in the host process: no thread-local storage slot
// (a process has about a thousand, and a runtime that runs out of them ends the process), no
// handle and no block of memory.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "tests/boundary/LoadedPlugin.h"

namespace {

// The slots still free: taken one by one until none is left, then given back.
int FreeTlsSlots() {
    std::vector<DWORD> taken;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(slot);
    for (const DWORD slot : taken) TlsFree(slot);
    return static_cast<int>(taken.size());
}

// The handles open in this process, found by trying every value (Wine answers 0 to
// GetProcessHandleCount).
int OpenHandles() {
    int count = 0;
    for (ULONG_PTR value = 4; value <= (1u << 16); value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

// The blocks in use in every heap of the process, the C runtime's among them.
int HeapBlocksInUse() {
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    int blocks = 0;
    for (DWORD i = 0; i < count && i < 64; ++i) {
        PROCESS_HEAP_ENTRY entry{};
        HeapLock(heaps[i]);
        while (HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++blocks;
        }
        HeapUnlock(heaps[i]);
    }
    return blocks;
}

}  // namespace

class UnloadResources : public LoadedPlugin {
protected:
    // Load, every export that needs no user, unload; `failure`: also a call that fails inside.
    void Cycle(bool failure) {
        const host::PluginExports& plugin = Load();
        char name[64];
        std::int32_t length = 0, icon = 0, position = 0, count = 0;
        char bitmap[32];
        plugin.NomPlugin(name, &length);
        plugin.Init(0, 0);
        plugin.ApresCreationPlugin();
        plugin.AjouterBoutonRaccourciMenu(2, &icon, bitmap, &position, &count);
        Host().selection = "word";
        QsBool enabled = 0, visible = 0;
        char caption[128];
        plugin.DefinirUnSousMenu(0, &enabled, &visible, 0, caption);
        plugin.OnClicSousMenu(0);
        plugin.OnGereRaccourci(0);
        if (failure) {
            // A selection larger than the process can hold: the allocation for it throws inside
            // the run, and the export catches it.
            Host().reportedLength = INT32_MAX;
            plugin.OnClicSousMenu(0);
            Host().reportedLength.reset();
        }
        Unload();
        Host().calls.clear();  // this program's record of the calls, not the library's memory
    }

    // Twenty cycles after two that set up what later ones share: as many free slots, as many
    // open handles and, give or take the platform's caches, as many heap blocks as before.
    void ExpectNothingLeftBehind(bool failure) {
        Folder().Write("Quickseek.ini", "[SEARCH_A]\nfr_TITLE=A\nfr_URL=q=%1\nfr_NAVIGATOR=0\nfr_CLIPBOARD=0\n");
        Cycle(failure);
        Cycle(failure);
        const int slots = FreeTlsSlots();
        const int handles = OpenHandles();
        const int blocks = HeapBlocksInUse();
        constexpr int cycles = 20;
        for (int i = 0; i < cycles; ++i) Cycle(failure);
        EXPECT_EQ(FreeTlsSlots(), slots);
        EXPECT_EQ(OpenHandles(), handles);
        EXPECT_LT(HeapBlocksInUse() - blocks, cycles);  // fewer than one per cycle
    }
};

TEST_F(UnloadResources, LoadAndUnloadLeaveNothingBehind) { ExpectNothingLeftBehind(false); }

// A failure inside a call (an exception, caught at the export) makes the runtime ask for the
// thread's exception state, which the library keeps in a thread-local storage slot of its own.
TEST_F(UnloadResources, AFailureInsideLeavesNothingBehind) { ExpectNothingLeftBehind(true); }

