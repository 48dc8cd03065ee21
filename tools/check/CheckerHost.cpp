// The checker is no host, but the plug-in code it links names a host's functions. These answer
// as a quiet host: no selection (--try hands its selection to the item verdict itself), no
// language of its own (the checker passes the language to the load itself), no shortcut
// registration, no beep.
#include <cstdint>

#include "hostapi/DUnitExternal.h"

QS_HOST_FUNCTION std::int32_t QS_STDCALL LgTexteSelectionne() { return 0; }

QS_HOST_FUNCTION void QS_STDCALL TexteSelectionne(std::int32_t, char** buffer) {
    if (buffer != nullptr && *buffer != nullptr) (*buffer)[0] = '\0';
}

QS_HOST_FUNCTION void QS_STDCALL HostBeep() {}

QS_HOST_FUNCTION std::int32_t QS_STDCALL GestionRaccourciPlugin(void*, std::int32_t, std::uint32_t) { return 0; }

QS_HOST_FUNCTION void QS_STDCALL CodeLangue(char* buffer) { buffer[0] = '\0'; }

QS_HOST_FUNCTION void QS_STDCALL Version(std::uint32_t* words) { words[0] = words[1] = 0; }
