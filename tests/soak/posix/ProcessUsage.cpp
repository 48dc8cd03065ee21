// Linux: the open file descriptors, the private pages (clean and dirty) of every mapping, the
// bytes malloc has handed out, and the thread-specific data keys still free.
#include "tests/soak/ProcessUsage.h"

#include <dirent.h>
#include <malloc.h>
#include <pthread.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qs_soak {

namespace {

// Made one by one until none is left, then deleted.
std::int64_t CountFreeKeys() {
    std::vector<pthread_key_t> made;
    for (pthread_key_t key; pthread_key_create(&key, nullptr) == 0;) made.push_back(key);
    for (const pthread_key_t key : made) pthread_key_delete(key);
    return static_cast<std::int64_t>(made.size());
}

}  // namespace

ProcessUsage SampleProcessUsage() {
    ProcessUsage usage;
    usage.handleSource = "open file descriptors";
    usage.memorySource = "private pages";
    if (DIR* folder = opendir("/proc/self/fd")) {
        usage.handles = 0;
        while (const dirent* entry = readdir(folder))
            if (entry->d_name[0] != '.') ++usage.handles;
        closedir(folder);
        --usage.handles;  // the one opendir itself holds
    }
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        std::istringstream fields(line);
        std::string name;
        std::int64_t kib = 0;
        fields >> name >> kib;
        if (name == "Private_Clean:" || name == "Private_Dirty:") {
            if (usage.privateBytes < 0) usage.privateBytes = 0;
            usage.privateBytes += kib * 1024;
        }
    }
    // glibc counts no blocks, only their bytes (those of the main arena: the soak runs on one
    // thread), which include the chunk headers.
    const struct mallinfo2 heap = mallinfo2();
    usage.heapBytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    usage.heapSource = "mallinfo2";
    usage.freeTlsSlots = CountFreeKeys();
    usage.tlsSource = "pthread_key_create until none is left";
    return usage;
}

}  // namespace qs_soak
