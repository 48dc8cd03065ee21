// The eight functions that the plug-in library exports to its host, declared once: the library
// defines them against these declarations (plugin/QuickseekMain.cpp), and the programs that
// call them (the test host, the fuzzer, the tests) take their types from here, so that a
// signature that drifts on either side does not compile. With each export its ordinal (the
// library's export table, plugin/Quickseek.def, lists the same; the imports test reads it back
// from the built library) and the sizes of the host's buffers that the exports write into.
#pragma once
#include <cstddef>
#include <cstdint>

#include "hostapi/Boundary.h"

// ---- The host's buffers. The host passes no size: each must hold the most that its export
// writes, the terminating zero included.

// DefinirUnSousMenu's caption: an entry's title, at most 100 characters.
constexpr std::size_t CaptionBufferSize = 101;
// NomPlugin's name: a configuration value, at most 2047 characters.
constexpr std::size_t PluginNameBufferSize = 2048;
// AjouterBoutonRaccourciMenu's bitmap file name: "Quickseek.bmp".
constexpr std::size_t BitmapNameBufferSize = 14;

// ---- The exports, in the order of their ordinals: X(ordinal, name, result, (parameters)).
#define QS_PLUGIN_EXPORTS(X)                                                                       \
    X(1, OnClicSousMenu, QsBool, (std::int32_t Index))                                             \
    X(2, DefinirUnSousMenu, QsBool,                                                                \
      (std::int32_t Index, QsBool* Enabled, QsBool* Visible, std::int32_t Reserved, char* Caption)) \
    X(3, AjouterBoutonRaccourciMenu, QsBool,                                                       \
      (std::int32_t place, std::int32_t* iconNumber, char* bitmapFileName, std::int32_t* position, \
       std::int32_t* entryCount))                                                                  \
    X(4, OnGereRaccourci, QsBool, (std::int32_t ignored))                                          \
    X(5, ShowInformation, void, ())                                                                \
    X(6, NomPlugin, QsBool, (char* name, std::int32_t* length))                                    \
    X(7, ApresCreationPlugin, std::int32_t, ())                                                    \
    X(8, Init, void, (std::int32_t ignored, std::int32_t alsoIgnored))

// Each export's function type (OnClicSousMenuFunction, ...) and its declaration.
#define QS_DECLARE_PLUGIN_EXPORT(ordinal, name, result, parameters)                                \
    using name##Function = result QS_STDCALL parameters;                                           \
    QS_EXPORT name##Function name;
QS_PLUGIN_EXPORTS(QS_DECLARE_PLUGIN_EXPORT)
#undef QS_DECLARE_PLUGIN_EXPORT

// The export names, at index ordinal - 1.
#define QS_PLUGIN_EXPORT_NAME(ordinal, name, result, parameters) #name,
inline constexpr const char* PluginExportNames[] = {QS_PLUGIN_EXPORTS(QS_PLUGIN_EXPORT_NAME)};
#undef QS_PLUGIN_EXPORT_NAME
constexpr int PluginExportCount = static_cast<int>(sizeof PluginExportNames / sizeof PluginExportNames[0]);
