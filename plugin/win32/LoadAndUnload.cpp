// The library's start and what it gives back when the host unloads it. Only the library
// compiles and links this file; plugin/CMakeLists.txt makes QuickseekEntry the image's entry
// point, around the runtime's own.
//
// The library carries its own copy of the C++ runtime (libstdc++ and libgcc, linked
// statically, with the toolchain's win32 thread model: no thread library), so that it runs on
// a stock Windows. That runtime does not expect to be unloaded, and two of its parts would stay
// behind in the host after each load and unload:
//  - the per-thread exception state (which exceptions a thread is handling). The runtime keeps
//    it in the compiler's emulated thread-local storage, which takes a thread-local storage
//    slot of the process at the first exception and never gives it back (a process has 1088
//    slots, and a host that runs out of them fails). The Itanium C++ ABI, which libstdc++
//    follows, names the two functions through which the runtime reaches that state,
//    __cxa_get_globals and __cxa_get_globals_fast, and its layout, __cxa_eh_globals; they are
//    defined below over a slot of the library's own, taken at load and freed at unload, so the
//    runtime's version, and the emulated storage with it, is never linked;
//  - the reserve from which the runtime throws when memory is exhausted (some 18 KiB of heap,
//    taken at load). libstdc++ gives it back through __gnu_cxx::__freeres, the function it
//    offers memory checkers for the end of a program.
//
// What runs, in order:
//  Load (DLL_PROCESS_ATTACH)
//   1. QuickseekEntry takes the library's slot for the exception state.
//   2. The runtime's entry point (DllMainCRTStartup) starts the runtime: the unwinder registers
//      the image's unwind tables, the static objects are constructed, then DllMain asks for no
//      calls when threads start or end: they run nothing of the library.
//  Unload by the host (DLL_PROCESS_DETACH, reserved null)
//   3. The runtime ends: static objects destroyed, unwind tables deregistered.
//   4. QuickseekEntry frees the runtime's reserve, every thread's exception state and the slot.
//      Nothing of the library runs after this.
//  End of the process (DLL_PROCESS_DETACH, reserved not null)
//   Step 4 is skipped: the process's memory goes with it.
#include <windows.h>

#include <cxxabi.h>

#include <cstdlib>

extern "C" {
// The runtime's entry point (crtdll.c of mingw-w64): starts the runtime, calls DllMain, ends it.
BOOL WINAPI DllMainCRTStartup(HANDLE instance, DWORD reason, LPVOID reserved);
}

namespace __gnu_cxx {

// The handler std::terminate calls, in place of the runtime's verbose one. That one prints the
// type of the exception that ended the program, and for that carries a name demangler and a
// printf family: some 70 KiB, a seventh of the library. Nothing is thrown out of the library
// (every export catches all), a host shows no standard error stream, and the end is the same
// abort. Being defined in the library's own objects, it comes before the runtime's.
void __verbose_terminate_handler() { std::abort(); }

// Frees the runtime's reserve for throwing when memory is exhausted (libstdc++, for memory
// checkers; declared here as libstdc++ declares it nowhere public).
void __freeres();

}  // namespace __gnu_cxx

// The per-thread exception state, as the Itanium C++ ABI lays it out (section 2.2.2).
struct __cxxabiv1::__cxa_eh_globals {
    void* caughtExceptions;  // __cxa_exception*, the stack of exceptions being handled
    unsigned int uncaughtExceptions;
};

// The import cells of the two functions the image's semaphores pass through (see below), as the
// linker names them: __real_ the system's, __wrap_ ours.
using CreateSemaphoreFunction = HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, LONG, LONG, LPCWSTR);
using CloseHandleFunction = BOOL(WINAPI*)(HANDLE);
extern "C" {
extern const CreateSemaphoreFunction RealCreateSemaphoreW __asm__("___real__imp__CreateSemaphoreW@16");
extern const CloseHandleFunction RealCloseHandle __asm__("___real__imp__CloseHandle@4");
}

namespace {

// One thread's state, in a list of every state handed out, so that all are freed at unload.
// Each export catches everything, so when the host unloads the library no thread is inside a
// handler of the library's and every state is empty.
struct ThreadExceptionState {
    __cxxabiv1::__cxa_eh_globals globals;
    ThreadExceptionState* next;
};

// Zero-initialised static storage: ready before any constructor runs.
DWORD g_slot = TLS_OUT_OF_INDEXES;
ThreadExceptionState* volatile g_states = nullptr;
// For a thread whose state could not be made (no slot, no memory): shared, which serves a host
// that calls the library from one thread at a time, as hosts do.
ThreadExceptionState g_sharedState;

void Remember(ThreadExceptionState* state) {
    ThreadExceptionState* head;
    do {
        head = g_states;
        state->next = head;
    } while (InterlockedCompareExchangePointer(reinterpret_cast<PVOID volatile*>(&g_states), state, head) != head);
}

ThreadExceptionState* CurrentThreadState() {
    if (g_slot == TLS_OUT_OF_INDEXES) return &g_sharedState;
    const DWORD lastError = GetLastError();  // the runtime asks between a failure and its report
    auto* state = static_cast<ThreadExceptionState*>(TlsGetValue(g_slot));
    if (state == nullptr) {
        state = static_cast<ThreadExceptionState*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof *state));
        if (state != nullptr && TlsSetValue(g_slot, state)) {
            Remember(state);
        } else {
            if (state != nullptr) HeapFree(GetProcessHeap(), 0, state);
            state = &g_sharedState;
        }
    }
    SetLastError(lastError);
    return state;
}

// ---- The runtime's semaphores ----------------------------------------------------------------
//
// With the win32 thread model the runtime makes each of its locks from a semaphore. The
// unwinder's lock over its list of unwind tables is made when the image's tables are registered
// at load, and nothing in the runtime destroys it: each load and unload would leave a handle in
// the host. So the image's calls to CreateSemaphoreW and CloseHandle go through the two
// functions below (plugin/CMakeLists.txt wraps their import cells at the link): every semaphore
// the image makes is noted, forgotten when the image closes it, and closed at unload, after the
// runtime's end, if still open. Only the image's own calls pass here, so no other module's
// handle is ever touched.

class NotedSemaphores {
public:
    void Note(HANDLE semaphore) {
        if (semaphore == nullptr) return;
        for (HANDLE volatile& place : places_) {
            if (InterlockedCompareExchangePointer(&place, semaphore, nullptr) == nullptr) return;
        }
        // More than the runtime ever makes: that one stays open.
    }
    void Forget(HANDLE handle) {
        for (HANDLE volatile& place : places_) {
            if (InterlockedCompareExchangePointer(&place, nullptr, handle) == handle) return;
        }
    }
    template <typename Close>
    void CloseAll(Close close) {
        for (HANDLE volatile& place : places_) {
            if (HANDLE semaphore = InterlockedExchangePointer(&place, nullptr)) close(semaphore);
        }
    }

private:
    HANDLE volatile places_[32];
};

NotedSemaphores g_semaphores;  // zero-initialised: ready before any constructor runs

// Step 1.
void TakeSlot() { g_slot = TlsAlloc(); }

// Step 4.
void GiveBackAfterRuntime() {
    __gnu_cxx::__freeres();
    for (ThreadExceptionState* state = g_states; state != nullptr;) {
        ThreadExceptionState* next = state->next;
        HeapFree(GetProcessHeap(), 0, state);
        state = next;
    }
    g_states = nullptr;
    if (g_slot != TLS_OUT_OF_INDEXES) TlsFree(g_slot);
    g_slot = TLS_OUT_OF_INDEXES;
    g_semaphores.CloseAll(RealCloseHandle);
}

}  // namespace

namespace __cxxabiv1 {

// The runtime's way to the calling thread's exception state, at every throw, catch and rethrow.
extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept { return &CurrentThreadState()->globals; }
// The same, where the caller knows the state exists; the runtime calls it only after the above.
extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept { return &CurrentThreadState()->globals; }

}  // namespace __cxxabiv1

namespace {

HANDLE WINAPI CreateSemaphoreNoted(LPSECURITY_ATTRIBUTES attributes, LONG initial, LONG most, LPCWSTR name) {
    const HANDLE semaphore = RealCreateSemaphoreW(attributes, initial, most, name);
    g_semaphores.Note(semaphore);
    return semaphore;
}

BOOL WINAPI CloseHandleNoted(HANDLE handle) {
    g_semaphores.Forget(handle);
    return RealCloseHandle(handle);
}

}  // namespace

extern "C" {

// The image's import cells for the two functions, as its code finds them.
extern const CreateSemaphoreFunction WrappedCreateSemaphoreW __asm__("___wrap__imp__CreateSemaphoreW@16");
const CreateSemaphoreFunction WrappedCreateSemaphoreW = CreateSemaphoreNoted;
extern const CloseHandleFunction WrappedCloseHandle __asm__("___wrap__imp__CloseHandle@4");
const CloseHandleFunction WrappedCloseHandle = CloseHandleNoted;

// Called by the runtime once it has started (step 2).
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    return TRUE;
}

// The image's entry point: steps 1 and 4 around the runtime's own.
BOOL WINAPI QuickseekEntry(HANDLE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) TakeSlot();
    const BOOL result = DllMainCRTStartup(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) GiveBackAfterRuntime();
    return result;
}

}  // extern "C"
