// Finding a module's path through GetModuleFileNameExW or the ToolHelp module list.
#include "platform/ModulePathSearch.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "text/Utf16.h"

namespace qs {

namespace {

std::string ByModuleFileName(const ModuleNameSource& source, void* module) {
    if (!source.moduleFileName) return std::string();
    // A name that fills the buffer exactly may have been cut: ask again with twice the room.
    for (std::uint32_t size = ModuleNameFirstBufferSize; size <= ModuleNameLargestBufferSize; size *= 2) {
        std::u16string buffer(size, u'\0');
        const std::uint32_t written = source.moduleFileName(module, &buffer[0], size);
        if (written == 0) return std::string();
        // A name that fills the buffer exactly may have been cut, so it is asked again with more
        // room.
        if (written == size) continue;
        buffer.resize(buffer.find(u'\0') == std::u16string::npos ? written : buffer.find(u'\0'));
        // A lone surrogate makes the conversion fail, and that gives empty text.
        return Utf16ToUtf8(buffer).value_or(std::string());
    }
    return std::string();
}

std::string ByModuleList(const ModuleNameSource& source, void* module) {
    if (!source.openSnapshot || !source.firstModule || !source.nextModule) return std::string();
    void* snapshot = source.openSnapshot();
    if (snapshot == nullptr) return std::string();
    std::string path;
    try {
        ModuleEntryFields entry;
        for (bool delivered = source.firstModule(snapshot, entry); delivered;
             delivered = source.nextModule(snapshot, entry)) {
            if (entry.module == module) {
                path = AnsiToUtf8(std::string_view(entry.exePath, strnlen(entry.exePath, sizeof entry.exePath)));
                break;
            }
            // Cleared before the next call, so a field that call leaves unwritten keeps no earlier
            // entry's path.
            entry = ModuleEntryFields{};
        }
    } catch (...) {
        path.clear();
    }
    // Closed after the try block, so a thrown exception still releases the snapshot.
    if (source.closeSnapshot) source.closeSnapshot(snapshot);
    return path;
}

}  // namespace

std::string FindModulePath(const ModuleNameSource& source, void* module) {
    try {
        if (source.platformId == PlatformWin32Nt) return ByModuleFileName(source, module);
        return ByModuleList(source, module);
    } catch (...) {
        return std::string();
    }
}

}  // namespace qs
