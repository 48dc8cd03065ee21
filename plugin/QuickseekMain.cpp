// The eight exports, defined against their one declaration (hostapi/PluginExports.h). Each one
// calls the subsystem that does the work and writes its answer into the host's out-arguments;
// nothing thrown inside ever crosses into the host.
#include <cstdint>
#include <cstring>

#include "config/Load.h"
#include "config/Schema.h"
#include "hostapi/PluginExports.h"
#include "identity/AboutBox.h"
#include "identity/PluginName.h"
#include "search/MenuItems.h"
#include "search/SearchRun.h"
#include "shortcut/Registration.h"
#include "shortcut/ToolbarButton.h"

using std::int32_t;

// The host's buffers hold the most that the exports copy into them.
static_assert(qs::TitleCapacity + 1 <= CaptionBufferSize, "a title fits the caption");
static_assert(qs::MaxValueLength + 1 <= PluginNameBufferSize, "a configuration value fits the name");
static_assert(sizeof qs::ToolbarBitmapFileName <= BitmapNameBufferSize, "the bitmap's name fits");

namespace {

// The host's buffers come without a size; the subsystems bound what goes into them.
void CopyText(std::string_view text, char* buffer) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

}  // namespace

QS_EXPORT QsBool QS_STDCALL OnClicSousMenu(int32_t Index) {
    try {
        qs::RunSearch(Index);
    } catch (...) {
    }
    return QsTrue;
}

QS_EXPORT QsBool QS_STDCALL DefinirUnSousMenu(int32_t Index, QsBool* Enabled, QsBool* Visible,
                                              int32_t /*Reserved*/, char* Caption) {
    try {
        const std::optional<qs::MenuItem> item = qs::DescribeMenuItem(Index);
        if (!item) return QsFalse;
        *Enabled = ToQsBool(item->enabled);
        *Visible = QsTrue;
        CopyText(item->caption, Caption);
        return QsTrue;
    } catch (...) {
        return QsFalse;
    }
}

QS_EXPORT QsBool QS_STDCALL AjouterBoutonRaccourciMenu(int32_t place, int32_t* iconNumber,
                                                       char* bitmapFileName, int32_t* position,
                                                       int32_t* entryCount) {
    try {
        const qs::ToolbarButton button = qs::DescribeToolbarButton(place);
        *iconNumber = button.iconNumber;
        if (!button.wanted) return QsFalse;
        *position = button.position;
        CopyText(qs::ToolbarBitmapFileName, bitmapFileName);
        *entryCount = button.entryCount;
        return QsTrue;
    } catch (...) {
        return QsFalse;
    }
}

QS_EXPORT QsBool QS_STDCALL OnGereRaccourci(int32_t /*ignored*/) {
    try {
        qs::RunSearch(0);
    } catch (...) {
    }
    return QsTrue;
}

QS_EXPORT void QS_STDCALL ShowInformation() {
    try {
        qs::ShowAboutBox();
    } catch (...) {
    }
}

QS_EXPORT QsBool QS_STDCALL NomPlugin(char* name, int32_t* length) {
    try {
        const std::string_view text = qs::DeterminePluginName();
        if (text.empty()) return QsFalse;
        CopyText(text, name);
        *length = static_cast<int32_t>(text.size());
        return QsTrue;
    } catch (...) {
        return QsFalse;
    }
}

QS_EXPORT int32_t QS_STDCALL ApresCreationPlugin() {
    try {
        return qs::RegisterShortcut();
    } catch (...) {
        return 0;
    }
}

QS_EXPORT void QS_STDCALL Init(int32_t /*ignored*/, int32_t /*ignored*/) {
    try {
        qs::Load();
    } catch (...) {
    }
}
