// JSON from a file the user's browser wrote, parsed within bounds: a file crafted to nest
// deeply or to hold millions of values stops at the bound instead of filling memory.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace qs::importer {

// Far beyond Firefox's search settings, configuration and policies (a few levels; Firefox
// 153's configuration holds some 6,000 values).
constexpr std::size_t LargestJsonDepth = 64;
constexpr std::size_t LargestJsonValues = 200000;

// The document in text; false, with a one-line reason that names the bound it crossed, when
// it is not JSON, nests deeper than LargestJsonDepth or holds more than LargestJsonValues.
bool ParseBoundedJson(const std::string& text, nlohmann::json& document, std::string& error);

}  // namespace qs::importer
