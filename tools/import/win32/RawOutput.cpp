// Standard output in binary mode for the sections' bytes, which carry their own CR LF.
#include "tools/import/RawOutput.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace qs::importer {

void WriteRawToStandardOutput(const std::string& bytes) {
    std::fflush(stdout);
    const int previous = _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
    if (previous != -1) _setmode(_fileno(stdout), previous);
}

}  // namespace qs::importer
