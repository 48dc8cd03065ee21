// The library's start and what it gives back when the host unloads it: the image's entry
// point and everything that runs around the C++ runtime's own start and end. Only the library
// compiles and links this file; plugin/CMakeLists.txt makes QuickseekEntry the entry point and
// routes the thread library's lock functions through the wrappers below.
//
// The library carries its own copy of the C++ runtime and of the thread library
// (winpthreads), so that it runs on a stock Windows. Neither expects to be unloaded: left to
// themselves, each load and unload left in the host a thread-local storage slot (a process has
// about a thousand, and at the last one the thread library ends the process), two handles,
// the runtime's reserve for exceptions (about 18 KiB) and a few blocks of heap.
//
// What runs, in order:
//  Load (DLL_PROCESS_ATTACH)
//   1. QuickseekEntry calls the runtime's entry point, DllMainCRTStartup.
//   2. The runtime starts: the exception unwinder registers the image's unwind tables, under
//      a lock in static storage (noted, see 5), and the static objects are constructed, the
//      module state among them.
//   3. DllMain: threads that start or end in the host run nothing of the library.
//  Unload by the host (DLL_PROCESS_DETACH, reserved null)
//   4. DllMain: the thread library's record of the unloading thread (an event and a duplicate
//      of the thread's handle) and the library's storage slot are given back. Nothing after
//      this step uses the thread library beyond its fast paths and the locks of step 5.
//   5. The runtime ends: the static objects are destroyed and the unwind tables deregistered.
//      (From load to here, every lock that the thread library makes real at its first use
//      while it lies in the image's static storage is noted.)
//   6. Back in QuickseekEntry, after the runtime's last act: its reserve for exceptions is
//      freed, the noted locks are destroyed and the thread library's table of key
//      destructors is freed. Nothing of the library runs after this.
//  End of the process (DLL_PROCESS_DETACH, reserved not null)
//   Steps 4 and 6 are skipped: the process's memory and handles go with it.
#include <windows.h>

#include <pthread.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

// This file reaches into the runtime and the thread library: their internal symbols (__xl_f,
// _pthread_key_dest, __gnu_cxx::__freeres), the place of the cleanup list in a thread record,
// and the values a lock holds before its first use. All were verified with the toolchain
// named here (Debian's gcc-mingw-w64-i686-posix 12.2.0, which reports 12.0; mingw-w64 10.0.0;
// its winpthreads 0.5.0); another one may lay them out differently and must be verified again.
#if defined(__clang__) || !defined(__i386__) || !defined(__MINGW64_VERSION_MAJOR) ||             \
    !defined(__WINPTHREADS_VERSION)
#error "The unload clean-up was verified with i686 mingw-w64 gcc and winpthreads only. Run the unload test (tests/boundary/win32/UnloadResourcesTest.cpp: ctest -R boundary) and the soak (tests/soak: ctest -R soak) under Wine with this toolchain before allowing it here."
#elif __GNUC__ != 12 || __GNUC_MINOR__ != 0 || __MINGW64_VERSION_MAJOR != 10 ||                  \
    __MINGW64_VERSION_MINOR != 0 || __WINPTHREADS_VERSION != 0x00050000
#error "The unload clean-up was verified with gcc 12.0, mingw-w64 10.0 and winpthreads 0.5.0. Run the unload test (tests/boundary/win32/UnloadResourcesTest.cpp: ctest -R boundary) and the soak (tests/soak: ctest -R soak) under Wine with this toolchain before raising the versions here."
#endif

extern "C" {
// The runtime's entry point (crtdll.c of mingw-w64): starts the runtime, calls DllMain, ends it.
BOOL WINAPI DllMainCRTStartup(HANDLE instance, DWORD reason, LPVOID reserved);
// The start of the image: its DOS header (provided by the linker).
extern const char __ImageBase[];
// The thread library's TLS callback (thread.c of winpthreads); weak, so that its absence
// leaves step 4 undone instead of failing the link.
__attribute__((weak)) extern PIMAGE_TLS_CALLBACK __xl_f;
// The thread library's table of key destructors (thread.c of winpthreads), allocated when the
// first key is made: by the runtime, for its thread-local data, at the first exception.
extern void (**_pthread_key_dest)(void*);
}

namespace __gnu_cxx {

// The handler std::terminate calls, in place of the runtime's verbose one. That one prints the
// type of the exception that ended the program, and for that carries a name demangler and a
// printf family: some 70 KiB, a seventh of the library. Nothing is thrown out of the library
// (every export catches all), a host shows no standard error stream, and the end is the same
// abort. Being defined in the library's own objects, it comes before the runtime's.
void __verbose_terminate_handler() { std::abort(); }

// Frees the runtime's reserve for throwing when memory is exhausted (eh_alloc.cc of
// libstdc++), taken when the library loads.
void __freeres();

}  // namespace __gnu_cxx

namespace {

// ---- Step 4: the unloading thread's record and the thread library's storage slot ----------
//
// On first use the thread library takes a thread-local storage slot, and for the calling
// thread a record holding an event and a duplicate of the thread's handle. It frees records
// only when a thread ends, and its slot never. So the record of the unloading thread is handed
// to the library's own thread-end callback, which closes its handles, clears the slot and keeps
// the record for reuse; the slot that this cleared is the library's and is freed, and so is the
// record, as no reuse will come.

// Every index TlsAlloc can give: TLS_MINIMUM_AVAILABLE (winnt.h) and the 1024 expansion
// slots of the process environment block (TlsExpansionSlots).
constexpr DWORD kTlsExpansionSlots = 1024;
constexpr DWORD kTlsSlotCount = TLS_MINIMUM_AVAILABLE + kTlsExpansionSlots;

// pthread_getclean returns the address of the cleanup list inside the calling thread's record
// (the field `clean` of struct _pthread_v, thread.h of winpthreads: 12 bytes in, with the
// versions above). A slot holding an address at most this far before it holds the record.
constexpr std::ptrdiff_t kMostCleanupListOffset = 64;

std::vector<void*> TlsValues() {
    std::vector<void*> values(kTlsSlotCount);
    const DWORD lastError = GetLastError();
    for (DWORD slot = 0; slot < kTlsSlotCount; ++slot) values[slot] = TlsGetValue(slot);
    SetLastError(lastError);
    return values;
}

void ReleaseThreadRecord(HINSTANCE instance) {
    if (&__xl_f == nullptr || __xl_f == nullptr) return;
    // The cleanup list of this thread's record, the record made now if the thread has none yet.
    const auto* record = reinterpret_cast<const char*>(pthread_getclean());
    if (record == nullptr) return;

    const std::vector<void*> before = TlsValues();
    __xl_f(instance, DLL_THREAD_DETACH, nullptr);
    const std::vector<void*> after = TlsValues();

    DWORD librarySlot = TLS_OUT_OF_INDEXES;
    for (DWORD slot = 0; slot < kTlsSlotCount; ++slot) {
        const auto* value = static_cast<const char*>(before[slot]);
        // Cleared by the callback and pointing at the record: the library's slot.
        if (value == nullptr || after[slot] != nullptr || record < value ||
            record - value > kMostCleanupListOffset) {
            continue;
        }
        if (librarySlot != TLS_OUT_OF_INDEXES) return;  // not one alone: leave them all
        librarySlot = slot;
    }
    if (librarySlot == TLS_OUT_OF_INDEXES) return;
    TlsFree(librarySlot);
    std::free(before[librarySlot]);  // allocated by the library with the same C runtime
}

// ---- Steps 2 to 6: the locks in static storage -------------------------------------------
//
// The exception unwinder, the C++ runtime and the thread library itself keep locks in static
// variables (the unwinder's list of unwind tables, the guard of function-local statics, the
// thread library's table of keys, and others), set to the thread library's static initialiser.
// The thread library makes such a lock real at its first use: it allocates its parts from the
// C runtime's heap (and, for a read-write lock, two semaphores), which only the lock's destroy
// function gives back, and nothing destroys these. Nor does anything free the table of key
// destructors. Each load and unload thus left two or three blocks in the host's heap, and after
// an exception inside a call, about twelve blocks and two handles.
//
// So the lock functions are wrapped (--wrap at the link): a lock taken for the first time while
// it lies in the image's static storage (unmapped at unload) is noted, and destroyed in step 6.
// Locks elsewhere (in heap objects) are left to their owners.

// The values a lock holds before its first use (pthread.h of winpthreads). Each lock function
// of the thread library takes them for "make me real now" (mutex.c, rwlock.c).
constexpr std::intptr_t kDefaultLockInitialiser = PTHREAD_MUTEX_INITIALIZER;  // -1
static_assert(PTHREAD_RWLOCK_INITIALIZER == kDefaultLockInitialiser, "one value for both kinds");
constexpr std::intptr_t kErrorCheckMutexInitialiser = PTHREAD_ERRORCHECK_MUTEX_INITIALIZER;  // -2
constexpr std::intptr_t kRecursiveMutexInitialiser = PTHREAD_RECURSIVE_MUTEX_INITIALIZER;    // -3
// A mutex left at zero, which the mutex functions also take for a default one (mutex.c).
constexpr std::intptr_t kZeroedMutex = 0;
// The check below is a range: the four values must be its whole.
static_assert(kRecursiveMutexInitialiser == kZeroedMutex - 3 &&
                  kErrorCheckMutexInitialiser == kZeroedMutex - 2 &&
                  kDefaultLockInitialiser == kZeroedMutex - 1,
              "the initialisers are no longer the values just below zero");

bool StillAnInitialiser(std::intptr_t value) {
    return value >= kRecursiveMutexInitialiser && value <= kZeroedMutex;
}

bool InThisImage(const void* address) {
    const char* base = __ImageBase;
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* place = static_cast<const char*>(address);
    return place >= base && place < base + headers->OptionalHeader.SizeOfImage;
}

// Static locks noted at their first use. More places than the runtime has locks; a lock beyond
// the last place is simply not given back.
template <typename Lock>
class NotedLocks {
public:
    // Before the thread library sees the lock: it holds an initialiser only until its first use
    // makes it real.
    void NoteFirstUse(Lock* lock) {
        if (!StillAnInitialiser(static_cast<std::intptr_t>(*lock)) || !InThisImage(lock)) return;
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

// Zero-initialised static storage: usable before any constructor has run (step 2).
NotedLocks<pthread_mutex_t> g_mutexes;
NotedLocks<pthread_rwlock_t> g_readWriteLocks;

// ---- Step 6 --------------------------------------------------------------------------------
void GiveBackAfterRuntime() {
    __gnu_cxx::__freeres();
    // Read-write locks first: destroying one locks the mutexes inside it, which live in the heap.
    g_readWriteLocks.DestroyAll(pthread_rwlock_destroy);
    g_mutexes.DestroyAll(pthread_mutex_destroy);
    std::free(_pthread_key_dest);
    _pthread_key_dest = nullptr;
}

}  // namespace

extern "C" {

// The lock wrappers: each notes the lock, then is the thread library's own (__real_...). The
// list of wrapped functions in plugin/CMakeLists.txt names exactly these.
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

#undef QS_NOTE_THEN
#undef QS_NOTE_THEN_TIMED

// Steps 3 and 4, called by the runtime between its start and its end.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) ReleaseThreadRecord(instance);
    return TRUE;
}

// The image's entry point: steps 1 and 6 around the runtime's own.
BOOL WINAPI QuickseekEntry(HANDLE instance, DWORD reason, LPVOID reserved) {
    const BOOL result = DllMainCRTStartup(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) GiveBackAfterRuntime();
    return result;
}

}  // extern "C"
