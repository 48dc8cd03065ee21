// The library's path from the system: GetModuleFileNameExW, bound at run time from
// "PSAPI.dll", on the NT family (the wide function, so that no character of the path is lost
// to the ANSI code page); the ToolHelp functions, looked up in "kernel32.dll" at run
// time, on the others. Each binding is made once.
#include "platform/ModulePath.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdint>
#include <cstring>

#include "platform/ModuleHandle.h"
#include "platform/ModulePathSearch.h"

namespace qs {

namespace {

using ModuleFileNameExFunction = DWORD(WINAPI*)(HANDLE process, HMODULE module, LPWSTR name, DWORD size);
using SnapshotFunction = HANDLE(WINAPI*)(DWORD flags, DWORD processId);
using ModuleWalkFunction = BOOL(WINAPI*)(HANDLE snapshot, MODULEENTRY32* entry);

// Finds the library's own module path by handing FindModulePath a ModuleNameSource built for the
// running platform. On the NT platform the source carries GetModuleFileNameExW, bound from
// PSAPI.dll. Elsewhere it carries the ToolHelp snapshot and walk functions from kernel32.dll,
// wrapped so that each step copies the entry's handle and path into ModuleEntryFields. Each
// binding runs once, inside a function-local static, and a missing library or function leaves the
// matching members of the source unset. The assertion holds 32-bit builds to the 548-byte module
// entry that the walk functions fill.
static_assert(sizeof(void*) != 4 || sizeof(MODULEENTRY32) == 548, "the 8-bit module entry of 32-bit Windows");

std::uint32_t PlatformId() {
    // GetVersionExA fills the structure only when dwOSVersionInfoSize is set. If the call fails,
    // the id is 0, and this value is kept for every later call.
    static const std::uint32_t id = [] {
        OSVERSIONINFOA version{};
        version.dwOSVersionInfoSize = sizeof version;
        return GetVersionExA(&version) ? static_cast<std::uint32_t>(version.dwPlatformId) : 0u;
    }();
    return id;
}

ModuleFileNameExFunction BoundModuleFileNameEx() {
    static const ModuleFileNameExFunction function = []() -> ModuleFileNameExFunction {
        const HMODULE library = LoadLibraryA("PSAPI.dll");
        // Any value below 32, null included, counts as no library, and the function then stays
        // null for every later call.
        if (reinterpret_cast<std::uintptr_t>(library) < 32) return nullptr;
        return reinterpret_cast<ModuleFileNameExFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "GetModuleFileNameExW")));
    }();
    return function;
}

struct ToolHelp {
    SnapshotFunction createSnapshot = nullptr;
    ModuleWalkFunction first = nullptr;
    ModuleWalkFunction next = nullptr;
};

const ToolHelp& BoundToolHelp() {
    static const ToolHelp functions = [] {
        ToolHelp bound;
        const HMODULE kernel = GetModuleHandleA("kernel32.dll");
        // GetModuleHandleA takes no reference, so nothing is loaded here and nothing needs to be
        // freed.
        if (kernel == nullptr) return bound;
        auto lookUp = [kernel](const char* name) { return reinterpret_cast<void*>(GetProcAddress(kernel, name)); };
        bound.createSnapshot = reinterpret_cast<SnapshotFunction>(lookUp("CreateToolhelp32Snapshot"));
        bound.first = reinterpret_cast<ModuleWalkFunction>(lookUp("Module32First"));
        bound.next = reinterpret_cast<ModuleWalkFunction>(lookUp("Module32Next"));
        return bound;
    }();
    return functions;
}

bool WalkStep(ModuleWalkFunction step, void* snapshot, ModuleEntryFields& fields) {
    MODULEENTRY32 entry;
    // Module32First and Module32Next fill the entry only when dwSize holds its size, and the
    // zeroing leaves no stale bytes in the other fields.
    std::memset(&entry, 0, sizeof entry);
    entry.dwSize = sizeof entry;
    if (!step(static_cast<HANDLE>(snapshot), &entry)) return false;
    fields.module = entry.hModule;
    static_assert(sizeof fields.exePath == sizeof entry.szExePath, "one path field");
    std::memcpy(fields.exePath, entry.szExePath, sizeof fields.exePath);
    return true;
}

ModuleNameSource SystemSource() {
    ModuleNameSource source;
    source.platformId = PlatformId();
    // When PSAPI gives no function, the NT source goes back without moduleFileName and does not
    // fall back to ToolHelp.
    if (source.platformId == PlatformWin32Nt) {
        if (const ModuleFileNameExFunction function = BoundModuleFileNameEx()) {
            source.moduleFileName = [function](void* module, char16_t* buffer, std::uint32_t size) {
                return static_cast<std::uint32_t>(function(GetCurrentProcess(), static_cast<HMODULE>(module),
                                                           reinterpret_cast<wchar_t*>(buffer), size));
            };
        }
        return source;
    }
    const ToolHelp& toolHelp = BoundToolHelp();
    // All three functions are needed, and if any one is missing the source has no snapshot
    // functions.
    if (!toolHelp.createSnapshot || !toolHelp.first || !toolHelp.next) return source;
    // The lambdas capture toolHelp by reference, which stays valid because it refers to the
    // function-local static.
    source.openSnapshot = [&toolHelp]() -> void* {
        const HANDLE snapshot = toolHelp.createSnapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
        // The function reports failure as INVALID_HANDLE_VALUE; 0 is no snapshot either.
        if (snapshot == nullptr || snapshot == INVALID_HANDLE_VALUE) return nullptr;
        return snapshot;
    };
    source.firstModule = [&toolHelp](void* snapshot, ModuleEntryFields& entry) {
        return WalkStep(toolHelp.first, snapshot, entry);
    };
    source.nextModule = [&toolHelp](void* snapshot, ModuleEntryFields& entry) {
        return WalkStep(toolHelp.next, snapshot, entry);
    };
    source.closeSnapshot = [](void* snapshot) { CloseHandle(static_cast<HANDLE>(snapshot)); };
    return source;
}

}  // namespace

// A new source is built on each call, but the bindings inside it were each made once.
std::string PluginModulePath() { return FindModulePath(SystemSource(), ThisModuleHandle()); }

char PathSeparator() { return '\\'; }
// On Windows a drive colon ends a folder, as in "C:file".
bool DriveColonEndsFolder() { return true; }

}  // namespace qs
