// Loading the plug-in with the dynamic loader; its host functions resolve against this program.
#include "tools/host/PluginLibrary.h"

#include <dlfcn.h>

#include "tools/cli/LibraryFileNames.h"

namespace host {

const char* PluginLibrary::FileName() { return qs::cli::LinuxLibraryFileName; }

std::unique_ptr<PluginLibrary> PluginLibrary::Load(const std::string& folder, std::string* error) {
    std::string path = folder;
    // An empty folder leaves the bare file name, which dlopen then looks for on the loader's
    // search path; a folder already ending in '/' gets no second one.
    if (!path.empty() && path.back() != '/') path += '/';
    path += FileName();
    // RTLD_NOW binds every symbol at load, so a host function this program lacks makes the load
    // fail here rather than at its first call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        if (error) *error = std::string("dlopen failed: ") + dlerror();
        return nullptr;
    }
    return std::unique_ptr<PluginLibrary>(new PluginLibrary(handle, path));
}

PluginLibrary::~PluginLibrary() { dlclose(handle_); }

void* PluginLibrary::ExportByName(const char* name) const { return dlsym(handle_, name); }

// Always null: dlsym finds symbols by name only.
void* PluginLibrary::ExportByOrdinal(int) const { return nullptr; }

}  // namespace host
