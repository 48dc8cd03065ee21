// An OpenSearch description of any bytes: the reader gives one engine or one error (on one
// line), never both, and whatever it plans from the engine is an address the plug-in can fill.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "tools/import/EntryPlan.h"
#include "tools/import/Sources.h"

using qs_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const qs::importer::SourceFile file = qs::importer::ReadOpenSearch("fuzz.xml", bytes);
    Check(file.error.empty() == (file.engines.size() == 1));
    Check(file.error.find_first_of("\r\n") == std::string::npos);
    for (const qs::importer::Engine& engine : file.engines) {
        const qs::importer::PlannedEntry entry = qs::importer::PlanEntry(engine, file.path);
        if (!entry.leftOut.empty()) continue;
        Check(entry.url.find("%1") != std::string::npos);
        for (const char c : entry.url) Check(static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F);
    }
    return 0;
}
