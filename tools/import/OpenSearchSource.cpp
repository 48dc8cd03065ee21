// OpenSearch descriptions, as sites publish them and as Mozilla's search plug-ins were
// written: elements are matched by their local name, so that "os:Url" is "Url".
#include <pugixml.hpp>

#include <cctype>
#include <cstring>

#include "tools/import/Placeholders.h"
#include "tools/import/Sources.h"

namespace qs::importer {

namespace {

const char* LocalName(const pugi::xml_node& node) {
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

pugi::xml_node Child(const pugi::xml_node& parent, const char* local) {
    for (const pugi::xml_node& child : parent.children())
        if (child.type() == pugi::node_element && std::strcmp(LocalName(child), local) == 0) return child;
    return {};
}

std::string Trimmed(std::string text) {
    const char* space = " \t\r\n";
    text.erase(0, text.find_first_not_of(space));
    text.erase(text.find_last_not_of(space) + 1);
    return text;
}

bool SameAscii(std::string a, std::string b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// A Url for the results page: type text/html, and no rel that names another purpose.
bool IsResultsPage(const pugi::xml_node& url) {
    if (!SameAscii(Trimmed(url.attribute("type").value()), "text/html")) return false;
    const std::string rel = Trimmed(url.attribute("rel").value());
    return rel.empty() || rel.find("results") != std::string::npos;
}

// The Url's template with its Param children as query parameters (MozParam and the like are
// the browser's own and stay out).
std::string TemplateWithParameters(const pugi::xml_node& url) {
    std::string address = Trimmed(url.attribute("template").value());
    for (const pugi::xml_node& param : url.children()) {
        if (param.type() != pugi::node_element || std::strcmp(LocalName(param), "Param") != 0) continue;
        const std::string name = param.attribute("name").value();
        if (name.empty()) continue;
        AddTemplateParameter(address, name, param.attribute("value").value());
    }
    return address;
}

}  // namespace

SourceFile ReadOpenSearch(const std::string& path, const std::string& bytes) {
    SourceFile source;
    source.path = path;
    source.kind = "OpenSearch description";
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        source.error = std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                       std::to_string(parsed.offset);
        return source;
    }
    const pugi::xml_node root = document.document_element();
    const std::string rootName = LocalName(root);
    if (rootName != "OpenSearchDescription" && rootName != "SearchPlugin") {
        source.error = "not an OpenSearch description: its root element is <" + std::string(root.name()) +
                       ">, not <OpenSearchDescription> or <SearchPlugin>";
        return source;
    }

    Engine engine;
    engine.dialect = Dialect::OpenSearch;
    engine.name = Trimmed(Child(root, "ShortName").child_value());
    // OpenSearch's default encoding is UTF-8; the first InputEncoding is the one to use.
    engine.inputEncoding = Trimmed(Child(root, "InputEncoding").child_value());
    bool hasHtml = false, hasGet = false;
    for (const pugi::xml_node& url : root.children()) {
        if (url.type() != pugi::node_element || std::strcmp(LocalName(url), "Url") != 0 || !IsResultsPage(url)) continue;
        hasHtml = true;
        const std::string method = Trimmed(url.attribute("method").value());
        if (!method.empty() && !SameAscii(method, "GET")) continue;
        hasGet = true;
        engine.address = TemplateWithParameters(url);
        engine.indexOffset = url.attribute("indexOffset").as_int(1);
        engine.pageOffset = url.attribute("pageOffset").as_int(1);
        break;
    }
    if (engine.name.empty()) engine.name = Trimmed(Child(root, "LongName").child_value());
    if (engine.name.empty()) engine.leftOut = "the description has no ShortName";
    else if (!hasHtml) engine.leftOut = "the description has no Url of type text/html (a results page to open)";
    else if (!hasGet) engine.leftOut = "it searches with POST only, and the plug-in opens addresses (GET)";
    if (engine.name.empty()) engine.name = path;
    source.engines.push_back(engine);
    return source;
}

}  // namespace qs::importer
