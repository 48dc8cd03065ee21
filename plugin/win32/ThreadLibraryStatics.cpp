// What the thread library made of the library's static objects, given back when the host
// unloads the library. (Its thread record and storage slot: platform/win32/ThreadLibraryRelease.)
//
// The exception unwinder, the C++ runtime and the thread library itself keep locks in static
// variables (the unwinder's list of unwind tables, the guard of function-local statics, the
// thread library's table of keys, and others), set to the thread library's static
// initialiser. The thread library makes such a lock real at its first use: it allocates its
// parts from the C runtime's heap (and, for a read-write lock, two semaphores), which only
// the lock's destroy function gives back, and nothing destroys these. Nor does anything free
// the table of key destructors that the first key (the runtime's thread-local data, made at
// the first exception) allocates. Each load and unload thus left two or three blocks in the
// host's heap, and after an exception inside a call, about twelve blocks and two handles.
//
// The library is linked with --wrap for the lock functions: a lock taken for the first time
// while it lies in the library's own image (static storage, unmapped at unload) is noted here.
// After the runtime has run its last destructor at unload, each noted lock is destroyed and
// the key table freed. Locks elsewhere (in heap objects) are left to their owners.
#include <windows.h>

#include <pthread.h>

#include <cstdint>
#include <cstdlib>

extern "C" {
BOOL WINAPI DllMainCRTStartup(HANDLE instance, DWORD reason, LPVOID reserved);
extern const char __ImageBase[];  // the start of the library's image: its DOS header
// The thread library's table of key destructors (thread.c of winpthreads).
extern void (**_pthread_key_dest)(void*);
}

namespace {

bool InThisImage(const void* address) {
    const char* base = __ImageBase;
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* place = static_cast<const char*>(address);
    return place >= base && place < base + headers->OptionalHeader.SizeOfImage;
}

// Static locks noted at their first use. More places than the runtime has locks; a lock
// beyond the last place is simply not given back.
template <typename Lock>
class NotedLocks {
public:
    // Before the thread library sees the lock: it is still an initialiser (a small value of
    // at most zero) only until its first use makes it real.
    void NoteFirstUse(Lock* lock) {
        const auto value = reinterpret_cast<std::intptr_t>(*lock);
        if (value < -3 || value > 0 || !InThisImage(lock)) return;
        for (LONG i = 0; i < count_ && i < kPlaces; ++i) {
            if (locks_[i] == lock) return;
        }
        const LONG place = InterlockedIncrement(&count_) - 1;
        if (place < kPlaces) locks_[place] = lock;
    }

    // A lock noted twice (in a race) is an initialiser again when it comes the second time,
    // which its destroy function accepts.
    template <typename Destroy>
    void DestroyAll(Destroy destroy) {
        const LONG count = count_ < kPlaces ? count_ : kPlaces;
        for (LONG i = 0; i < count; ++i) {
            if (locks_[i] != nullptr) destroy(locks_[i]);
        }
    }

private:
    static constexpr LONG kPlaces = 64;
    Lock* volatile locks_[kPlaces];
    volatile LONG count_;
};

// Zero-initialised static storage: usable before any constructor has run.
NotedLocks<pthread_mutex_t> g_mutexes;
NotedLocks<pthread_rwlock_t> g_readWriteLocks;

void GiveBackStatics() {
    // Read-write locks first: destroying one locks the mutexes inside it, which live in the heap.
    g_readWriteLocks.DestroyAll(pthread_rwlock_destroy);
    g_mutexes.DestroyAll(pthread_mutex_destroy);
    std::free(_pthread_key_dest);
    _pthread_key_dest = nullptr;
}

}  // namespace

extern "C" {

// Each wrapped function notes the lock, then is the thread library's own (__real_...).
#define QS_NOTE_THEN(function, notes, Lock)                                                        \
    int __real_##function(Lock* lock);                                                             \
    int __wrap_##function(Lock* lock) {                                                            \
        notes.NoteFirstUse(lock);                                                                  \
        return __real_##function(lock);                                                            \
    }
#define QS_NOTE_THEN_TIMED(function, notes, Lock)                                                  \
    int __real_##function(Lock* lock, const struct timespec* deadline);                            \
    int __wrap_##function(Lock* lock, const struct timespec* deadline) {                           \
        notes.NoteFirstUse(lock);                                                                  \
        return __real_##function(lock, deadline);                                                  \
    }

QS_NOTE_THEN(pthread_mutex_lock, g_mutexes, pthread_mutex_t)
QS_NOTE_THEN(pthread_mutex_trylock, g_mutexes, pthread_mutex_t)
QS_NOTE_THEN_TIMED(pthread_mutex_timedlock, g_mutexes, pthread_mutex_t)
QS_NOTE_THEN(pthread_rwlock_rdlock, g_readWriteLocks, pthread_rwlock_t)
QS_NOTE_THEN(pthread_rwlock_wrlock, g_readWriteLocks, pthread_rwlock_t)
QS_NOTE_THEN(pthread_rwlock_tryrdlock, g_readWriteLocks, pthread_rwlock_t)
QS_NOTE_THEN(pthread_rwlock_trywrlock, g_readWriteLocks, pthread_rwlock_t)
QS_NOTE_THEN_TIMED(pthread_rwlock_timedrdlock, g_readWriteLocks, pthread_rwlock_t)
QS_NOTE_THEN_TIMED(pthread_rwlock_timedwrlock, g_readWriteLocks, pthread_rwlock_t)

// The library's entry point: the runtime's own, then, when the host unloads the library (at
// the end of the process, reserved is not null and nothing needs giving back), the statics.
// Nothing of the library runs after this.
BOOL WINAPI QuickseekEntry(HANDLE instance, DWORD reason, LPVOID reserved) {
    const BOOL result = DllMainCRTStartup(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) GiveBackStatics();
    return result;
}

}  // extern "C"
