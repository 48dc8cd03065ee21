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

// A parameter's name or value as an address template carries it: the characters that would
// end it or change its meaning (space and the other controls, "&", "=", "#", "%" that starts
// no escape) and the bytes beyond ASCII percent-encoded, as a browser encodes a value it puts
// into an address. An escape the text holds already ("%26") is kept, so nothing is encoded
// twice, and so is each placeholder ("{searchTerms}"), for ExpandPlaceholders to fill.
std::string TemplateParameterText(const std::string& text);

// Adds "name=value" to the template's query ("?" before the first parameter, "&" before the
// others), both as TemplateParameterText gives them.
void AddTemplateParameter(std::string& address, const std::string& name, const std::string& value);

}  // namespace qs::importer
