// Chromium's Web Data reader on any bytes, as a file beside no log, journal or settings: it
// ends within its bounds with engines or a one-line reason, never both. The same bytes go to
// the reader of the profile's JSON settings, which must end within its nesting bound.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "tools/import/JsonPath.h"
#include "tools/import/Sources.h"

using qs_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const qs::importer::SourceFile file = qs::importer::ReadWebData("fuzz-input/Web Data", bytes);
    Check(file.error.empty() || file.engines.empty());
    Check(file.error.find('\n') == std::string::npos);
    const qs::importer::JsonString found = qs::importer::JsonStringAt(bytes, {"default_search_provider", "guid"});
    Check(!found.found || found.error.empty());
    return 0;
}
