// The terminal that started a program stays open after it.
#include "tools/cli/OwnConsole.h"

namespace qs::cli {

bool OwnsItsConsole() { return false; }

void WaitForKey() {}

}  // namespace qs::cli
