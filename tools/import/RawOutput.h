// Bytes to standard output as they are: on Windows without the C library's text mode, which
// would turn each CR LF into CR CR LF.
#pragma once
#include <string>

namespace qs::importer {

void WriteRawToStandardOutput(const std::string& bytes);

}  // namespace qs::importer
