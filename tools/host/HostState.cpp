// The test host's scriptable state.
#include "tools/host/HostState.h"

namespace host {

// One HostScript per process, made on first use and shared by the host functions, the session and
// both views.
HostScript& Script() {
    static HostScript script;
    return script;
}

int HostScript::CountCalls(const std::string& function) const {
    int count = 0;
    for (const HostCall& call : calls) count += call.function == function;
    return count;
}

void SetHostVersion(unsigned major, unsigned minor, unsigned release, unsigned build) {
    // Each part keeps only its low 16 bits: SetHostVersion(1, 8, 0, 2) gives 0x00010008 and
    // 0x00000002.
    Script().versionWords[0] = (major & 0xFFFFu) << 16 | (minor & 0xFFFFu);
    Script().versionWords[1] = (release & 0xFFFFu) << 16 | (build & 0xFFFFu);
}

}  // namespace host
