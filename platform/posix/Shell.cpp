// Opening an address: $BROWSER when set, else xdg-open, with the address as one argument.
#include "platform/Shell.h"

#include "platform/posix/ChildProcess.h"
#include "platform/posix/DesktopPrograms.h"

namespace qs {

void OpenAddress(const std::string& address) {
    const std::string program = AddressOpener();
    if (!program.empty()) StartDetached(program, {address});
}

}  // namespace qs
