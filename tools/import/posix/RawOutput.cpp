/*
 * Writes the bytes unchanged to standard output and flushes them at once.
 */
#include "tools/import/RawOutput.h"

#include <cstdio>

namespace qs::importer {

void WriteRawToStandardOutput(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

}  // namespace qs::importer
