// Loads the plug-in library from a folder and reaches its eight exports.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "hostapi/PluginExports.h"

namespace host {

// The eight exports, typed by their one declaration.
struct PluginExports {
#define QS_EXPORT_POINTER(ordinal, name, result, parameters) name##Function* name = nullptr;
    QS_PLUGIN_EXPORTS(QS_EXPORT_POINTER)
#undef QS_EXPORT_POINTER
};

class PluginLibrary {
public:
    // The library file's name on this platform: Quickseek.dll or Quickseek.so.
    static const char* FileName();
    // Loads FileName() from the folder (UTF-8); null with a message in error when that fails.
    static std::unique_ptr<PluginLibrary> Load(const std::string& folder, std::string* error);

    ~PluginLibrary();  // unloads
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    const PluginExports& Exports() const { return exports_; }
    void* ExportByName(const char* name) const;
    // Windows: the export of that ordinal. Elsewhere ordinals do not exist: null.
    void* ExportByOrdinal(int ordinal) const;
    void* Handle() const { return handle_; }
    const std::string& Path() const { return path_; }

private:
    explicit PluginLibrary(void* handle, std::string path);
    void* handle_;
    std::string path_;
    PluginExports exports_;
};

}  // namespace host
