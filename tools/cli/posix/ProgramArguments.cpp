// Command lines are bytes here, normally UTF-8: argv holds them as they came.
#include "tools/cli/ArgumentText.h"

namespace qs::cli {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
}

}  // namespace qs::cli
