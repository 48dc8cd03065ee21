// Windows: the process's handle count, its private bytes (PrivateUsage), the busy blocks of all
// its heaps (the C runtime's among them) and its free thread-local storage slots. Where the
// system answers 0 for the first two (Wine does: both are stubs there), the figure is found by
// hand: every handle value is tried, and the committed private regions of the address space
// are summed, which is what PrivateUsage counts.
#include "tests/soak/ProcessUsage.h"

#include <windows.h>
#include <psapi.h>

#include <vector>

namespace qs_soak {

namespace {

// Handle values are multiples of four; a process of ours holds far fewer than this many.
constexpr ULONG_PTR LargestHandleTried = 1 << 18;

std::int64_t CountHandlesByTrying() {
    std::int64_t count = 0;
    for (ULONG_PTR value = 4; value <= LargestHandleTried; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

std::int64_t SumPrivateCommittedRegions() {
    std::int64_t bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region) == sizeof region;) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += static_cast<std::int64_t>(region.RegionSize);
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= address) break;
        address = next;
    }
    return bytes;
}

// Every heap walked under its lock; the list of heaps is taken before, so that nothing is
// allocated while a heap is locked.
void CountHeapBlocks(ProcessUsage& usage) {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    usage.heapBlocks = 0;
    usage.heapBytes = 0;
    for (const HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                ++usage.heapBlocks;
                usage.heapBytes += static_cast<std::int64_t>(entry.cbData);
            }
        HeapUnlock(heap);
    }
    usage.heapSource = "HeapWalk over GetProcessHeaps";
}

// Taken one by one until none is left, then given back.
std::int64_t CountFreeTlsSlots() {
    std::vector<DWORD> taken;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(slot);
    for (const DWORD slot : taken) TlsFree(slot);
    return static_cast<std::int64_t>(taken.size());
}

}  // namespace

ProcessUsage SampleProcessUsage() {
    ProcessUsage usage;
    DWORD handles = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &handles) && handles > 0) {
        usage.handles = handles;
        usage.handleSource = "GetProcessHandleCount";
    } else {
        usage.handles = CountHandlesByTrying();
        usage.handleSource = "every handle value tried";
    }
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof counters) &&
        counters.PrivateUsage > 0) {
        usage.privateBytes = static_cast<std::int64_t>(counters.PrivateUsage);
        usage.memorySource = "PrivateUsage";
    } else {
        usage.privateBytes = SumPrivateCommittedRegions();
        usage.memorySource = "committed private regions";
    }
    CountHeapBlocks(usage);
    usage.freeTlsSlots = CountFreeTlsSlots();
    usage.tlsSource = "TlsAlloc until none is left";
    return usage;
}

}  // namespace qs_soak
