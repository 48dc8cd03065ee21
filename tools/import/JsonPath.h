// One string out of a browser's JSON settings (Chromium's Preferences and Local State), read
// as a stream: nothing of the rest is kept, and nesting deeper than a real file's stops it.
#pragma once
#include <string>
#include <vector>

namespace qs::importer {

struct JsonString {
    bool found = false;
    std::string value;
    std::string error;  // not JSON, or nested beyond the bound: one line, the bound named
};

// The string under the keys of path, object inside object ({"a": {"b": "value"}} for a, b).
JsonString JsonStringAt(const std::string& text, const std::vector<std::string>& path);

}  // namespace qs::importer
