// Resolution of the eight exports, common to both platforms.
#include "tools/host/PluginLibrary.h"

namespace host {

namespace {
template <typename Function>
void Bind(Function& target, void* address) {
    target = reinterpret_cast<Function>(address);
}
}  // namespace

PluginLibrary::PluginLibrary(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {
#define QS_BIND_EXPORT(ordinal, name, result, parameters) Bind(exports_.name, ExportByName(#name));
    QS_PLUGIN_EXPORTS(QS_BIND_EXPORT)
#undef QS_BIND_EXPORT
}

}  // namespace host
