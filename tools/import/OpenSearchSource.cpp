// OpenSearch descriptions, as sites publish them and as Mozilla's search plug-ins were
// written: elements are matched by their local name, so that "os:Url" is "Url".
#include <pugixml.hpp>

#include <cctype>
#include <cstring>

#include "text/Utf16.h"
#include "text/Utf8.h"
#include "tools/import/EncodingNames.h"
#include "tools/import/FileBytes.h"
#include "tools/import/Placeholders.h"
#include "tools/import/Sources.h"

namespace qs::importer {

namespace {

// A description names an engine in a few kilobytes; a larger file is no description, and
// parsing it would only cost time and memory (each element a node).
constexpr std::size_t LargestDescription = 1024 * 1024;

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

bool StartsWith(const std::string& text, std::size_t at, const char* start) {
    return text.compare(at, std::strlen(start), start) == 0;
}

// The encoding the XML declaration names ("<?xml version="1.0" encoding="windows-1252"?>");
// empty when the text has no declaration or it names none.
std::string DeclaredEncoding(const std::string& text) {
    if (!StartsWith(text, 0, "<?xml")) return {};
    const std::string declaration = text.substr(0, text.find("?>"));
    const std::size_t name = declaration.find("encoding");
    if (name == std::string::npos) return {};
    const std::size_t quote = declaration.find_first_of("\"'", name);
    if (quote == std::string::npos) return {};
    const std::size_t end = declaration.find(declaration[quote], quote + 1);
    if (end == std::string::npos) return {};
    return Trimmed(declaration.substr(quote + 1, end - quote - 1));
}

// UTF-16 after its mark, as UTF-8; none when the units are not valid UTF-16.
std::optional<std::string> Utf16Text(const std::string& bytes, bool littleEndian) {
    std::u16string units;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[littleEndian ? i : i + 1]);
        const auto high = static_cast<unsigned char>(bytes[littleEndian ? i + 1 : i]);
        units += static_cast<char16_t>(low | high << 8);
    }
    return Utf16ToUtf8(units);
}

// The description as UTF-8: UTF-16 after its byte order mark, else in the encoding its XML
// declaration names (UTF-8 without one). False, with the reason, when the bytes are not text
// of that encoding or it is none we know.
bool DescriptionText(const std::string& bytes, std::string& text, std::string& error) {
    const bool little = StartsWith(bytes, 0, "\xFF\xFE"), big = StartsWith(bytes, 0, "\xFE\xFF");
    if (little || big) {
        const std::optional<std::string> converted = bytes.size() % 2 == 0 ? Utf16Text(bytes, little) : std::nullopt;
        if (!converted) {
            error = std::string("it is not valid UTF-16 ") + (little ? "LE" : "BE") + ", the encoding its byte order mark names";
            return false;
        }
        text = *converted;
        return true;
    }
    const std::string body = StartsWith(bytes, 0, "\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    if (body.find('\0') != std::string::npos) {
        error = "it holds NUL bytes without the byte order mark of UTF-16";
        return false;
    }
    const std::string declared = DeclaredEncoding(body);
    const unsigned codePage = declared.empty() ? Utf8CodePage : CodePageOfEncoding(declared);
    if (codePage == 0) {
        error = "its XML declaration names the encoding \"" + OneLine(declared) + "\", which this importer cannot read" +
                (SameAscii(declared.substr(0, 6), "UTF-16") ? " without the byte order mark of UTF-16" : "");
        return false;
    }
    if (codePage == Utf8CodePage) {
        if (!IsValidUtf8(body)) {
            error = "it is not valid UTF-8, the encoding its XML declaration names (or that XML takes without one)";
            return false;
        }
        text = body;
        return true;
    }
    const std::optional<std::string> converted = CodePageToUtf8(body, codePage);
    if (!converted) {
        error = "its bytes are not text of " + declared + ", the encoding its XML declaration names";
        return false;
    }
    text = *converted;
    return true;
}

// A document type that declares entities, or a reference to an entity XML does not define
// itself: the importer reads no DTD, so either would leave a name where the text should be.
// The reason, or empty when the text has neither. Comments, CDATA sections and processing
// instructions hold no references.
std::string EntityUse(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const char* skipTo = nullptr;
        if (StartsWith(text, at, "<!--")) skipTo = "-->";
        else if (StartsWith(text, at, "<![CDATA[")) skipTo = "]]>";
        else if (StartsWith(text, at, "<?")) skipTo = "?>";
        if (skipTo) {
            const std::size_t end = text.find(skipTo, at + 2);
            if (end == std::string::npos) return {};
            at = end + std::strlen(skipTo);
            continue;
        }
        if (StartsWith(text, at, "<!DOCTYPE") || StartsWith(text, at, "<!ENTITY")) {
            const std::size_t close = text.find('>', at);
            const std::size_t subset = text.find('[', at);
            const std::size_t entity = text.find("<!ENTITY", at);
            if (entity != std::string::npos && (entity == at || (subset != std::string::npos && subset < close)))
                return "its document type declares entities (<!ENTITY ...>), and a description is read without its DTD";
            at = close == std::string::npos ? text.size() : close + 1;
            continue;
        }
        if (text[at] == '&') {
            std::size_t end = at + 1;
            while (end < text.size() && end - at <= 64 &&
                   (std::isalnum(static_cast<unsigned char>(text[end])) || std::strchr("_-.:#", text[end]) ||
                    static_cast<unsigned char>(text[end]) >= 0x80))
                ++end;
            const std::string name = text.substr(at + 1, end - at - 1);
            if (end < text.size() && text[end] == ';' && !name.empty() && name[0] != '#' && name != "amp" && name != "lt" &&
                name != "gt" && name != "quot" && name != "apos")
                return "it uses the entity &" + name + "; which it does not define as XML does, and a description is read "
                       "without a DTD";
        }
        ++at;
    }
    return {};
}

}  // namespace

SourceFile ReadOpenSearch(const std::string& path, const std::string& bytes) {
    SourceFile source;
    source.path = path;
    source.kind = "OpenSearch description";
    if (bytes.size() > LargestDescription) {
        source.error = "it is " + std::to_string(bytes.size()) + " bytes long, and a description is read up to " +
                       std::to_string(LargestDescription / 1024) + " KiB";
        return source;
    }
    std::string text;
    if (!DescriptionText(bytes, text, source.error)) return source;
    source.error = EntityUse(text);
    if (!source.error.empty()) return source;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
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
