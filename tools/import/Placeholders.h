// The placeholders of OpenSearch, Chromium and Firefox address templates, turned into an
// address the plug-in fills: the query's place as "%1", the rest given a value or removed.
#pragma once
#include <string>

#include "tools/import/Engine.h"

namespace qs::importer {

struct ExpandedAddress {
    std::string address;  // UTF-8, with "%1" where the query goes
    std::string problem;  // why the template gives no address the plug-in can fill; empty if none
};

// {searchTerms} becomes "%1" (it must be there exactly once); {inputEncoding} and
// {outputEncoding} the engine's encoding; optional parameters ({startPage?}) are removed
// with their "name=" when they make a whole parameter; {startIndex}, {startPage}, {count} and
// {language} get OpenSearch's defaults; Chromium's {google:baseURL} becomes Google's address
// and its other {google:...} placeholders are removed. Any other placeholder is a problem.
ExpandedAddress ExpandPlaceholders(const Engine& engine);

}  // namespace qs::importer
