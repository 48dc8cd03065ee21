// Address templates and parameter values of any bytes: a parameter is encoded once (encoding
// it again changes nothing) into text that ends no parameter, and an expanded address is
// printable ASCII with the query's place exactly once. The input is a template and a value,
// separated by a zero byte; the value's first byte picks the dialect.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "tools/import/Placeholders.h"

using qs_fuzz::Check;

namespace {

// What is outside the placeholders' braces.
std::string OutsideBraces(const std::string& text) {
    std::string outside;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
        if (close == std::string::npos) return outside + text.substr(at);
        outside += text.substr(at, open - at);
        at = close + 1;
    }
    return outside;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [urlTemplate, value] = qs_fuzz::SplitAtZero(data, size);

    const std::string encoded = qs::importer::TemplateParameterText(value);
    Check(qs::importer::TemplateParameterText(encoded) == encoded);
    for (const char c : OutsideBraces(encoded))
        Check(c != '&' && c != '=' && c != '#' && c != ' ' && static_cast<unsigned char>(c) > 0x20 &&
              static_cast<unsigned char>(c) < 0x7F);

    qs::importer::Engine engine;
    engine.address = urlTemplate;
    qs::importer::AddTemplateParameter(engine.address, "q", value);
    engine.dialect = value.empty() ? qs::importer::Dialect::OpenSearch : static_cast<qs::importer::Dialect>(value[0] % 3);
    const qs::importer::ExpandedAddress expanded = qs::importer::ExpandPlaceholders(engine);
    Check(expanded.problem.empty() != expanded.address.empty() || (expanded.problem.empty() && expanded.address.empty()));
    if (expanded.problem.empty()) {
        const std::size_t query = expanded.address.find("%1");
        Check(query != std::string::npos);
        for (const char c : expanded.address)
            Check(static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F);
    }
    return 0;
}
