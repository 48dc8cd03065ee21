// What this process holds of the system: its open handles, its private memory, the blocks its
// heaps hand out, and how many thread-local storage slots are still free.
#pragma once
#include <cstdint>

namespace qs_soak {

struct ProcessUsage {
    std::int64_t handles = -1;       // open handles (Windows) or file descriptors
    std::int64_t privateBytes = -1;  // memory committed for this process alone
    std::int64_t freeTlsSlots = -1;  // thread-local storage slots (Windows) or keys still free
    // Blocks allocated and not freed, and their bytes: exact where private memory grows by
    // whole pages or larger steps. -1 where the system does not tell.
    std::int64_t heapBlocks = -1;
    std::int64_t heapBytes = -1;
    // Where each figure came from, for the report.
    const char* handleSource = "";
    const char* memorySource = "";
    const char* tlsSource = "";
    const char* heapSource = "";
};

ProcessUsage SampleProcessUsage();

}  // namespace qs_soak
