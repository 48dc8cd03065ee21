// Address templates of the three kinds of source, filled as the browsers fill them, except
// for the query, whose place becomes the plug-in's "%1".
#include "tools/import/Placeholders.h"

#include <vector>

#include "search/QueryEncoding.h"
#include "text/Hex.h"

namespace qs::importer {

namespace {

// Stands for the query while the address is put together; no template holds it after the
// percent-encoding of its literal text.
constexpr char QueryMark = '\x01';

// What Resolve makes of one placeholder: the query's place, a fixed value, nothing at all, or no
// known value.
enum class Fate { Query, Value, Remove, Unknown };

struct Resolution {
    Fate fate = Fate::Unknown;
    std::string value;
};

// A trailing '?' marks a placeholder as optional. The tests run in order: {searchTerms}, the
// encodings and Chromium's names are settled whether optional or not. Any other optional name is
// then removed before the defaults are tried, so {startPage?} goes while {startPage} gets
// pageOffset. Every name left over is Unknown.
Resolution Resolve(const std::string& name, const Engine& engine) {
    const bool optional = !name.empty() && name.back() == '?';
    const std::string base = optional ? name.substr(0, name.size() - 1) : name;
    if (base == "searchTerms") return {Fate::Query, {}};
    if (base == "inputEncoding" || base == "outputEncoding")
        return {Fate::Value, engine.inputEncoding.empty() ? "UTF-8" : engine.inputEncoding};
    if (engine.dialect == Dialect::Chromium && base == "google:baseURL") return {Fate::Value, "https://www.google.com/"};
    // Chromium's own parameters (RLZ codes, suggestion statistics...) say nothing of the query.
    if (engine.dialect == Dialect::Chromium && base.rfind("google:", 0) == 0) return {Fate::Remove, {}};
    if (optional) return {Fate::Remove, {}};
    // OpenSearch's defaults for its required parameters.
    if (base == "startIndex") return {Fate::Value, std::to_string(engine.indexOffset)};
    if (base == "startPage") return {Fate::Value, std::to_string(engine.pageOffset)};
    if (base == "language") return {Fate::Value, "*"};
    return {Fate::Unknown, {}};
}

// Writes '%' and then two uppercase hex digits, high half first, so a space (0x20) becomes %20.
void AddEscape(std::string& out, unsigned char byte) {
    out += '%';
    out += UpperHexDigit(byte >> 4);
    out += UpperHexDigit(byte);
}

// Literal text of a template as an address carries it: bytes beyond ASCII (UTF-8), spaces and
// control characters percent-encoded, as a browser sends them.
std::string AddressText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A literal piece is taken as already in address form: '&', '=', '#' and '%' pass through,
        // while the bytes of "é" (C3 A9) become %C3%A9.
        if (byte <= 0x20 || byte >= 0x7F) AddEscape(out, byte);
        else out += c;
    }
    return out;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// A value with no placeholder in it, as one parameter of a query.
std::string ParameterValueText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A '%' followed by two hex digits is an escape already and is kept, so "a%26b" stays as
        // it is while "50%" becomes "50%25".
        const bool escape = byte == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2]);
        // '&', '=' and '#' are escaped because, left bare, they would end the value or start the
        // fragment.
        if (byte <= 0x20 || byte >= 0x7F || byte == '&' || byte == '=' || byte == '#' || (byte == '%' && !escape))
            AddEscape(out, byte);
        else
            out += text[i];
    }
    return out;
}

// A piece of a template: literal text, or a placeholder's name (without its braces).
struct Piece {
    bool placeholder = false;
    std::string text;
};

// Splits at each brace pair. "q={searchTerms}&x" gives "q=", then the placeholder searchTerms,
// then "&x". A '{' with no '}' after it leaves the rest as literal text, and "{}" gives a
// placeholder with an empty name.
std::vector<Piece> Pieces(const std::string& text) {
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
        if (close == std::string::npos) {
            pieces.push_back({false, text.substr(at)});
            break;
        }
        if (open > at) pieces.push_back({false, text.substr(at, open - at)});
        pieces.push_back({true, text.substr(open + 1, close - open - 1)});
        at = close + 1;
    }
    return pieces;
}

// The first of the characters outside braces, from `from`; npos when there is none.
std::size_t FindOutsideBraces(const std::string& text, const std::string& characters, std::size_t from) {
    // A '}' with no open brace is an ordinary character. In "a{b?}?c", searching for "?" skips the
    // one inside the braces and returns 5.
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        else if (text[i] == '}' && depth > 0) --depth;
        else if (depth == 0 && characters.find(text[i]) != std::string::npos) return i;
    }
    return std::string::npos;
}

// One Expander serves a whole address. It counts {searchTerms} and keeps the first unknown
// placeholder across every Expand call, so ExpandPlaceholders can judge the address after
// expanding its parts one at a time.
class Expander {
public:
    explicit Expander(const Engine& engine) : engine_(engine) {}

    std::string Expand(const std::string& text) {
        std::string out;
        for (const Piece& piece : Pieces(text)) {
            if (!piece.placeholder) {
                out += AddressText(piece.text);
                continue;
            }
            const Resolution resolution = Resolve(piece.text, engine_);
            switch (resolution.fate) {
            // QueryMark stands in for the query's place because escaping is applied only to
            // literal pieces and values. The mark is never escaped, and it becomes
            // QueryPlaceholder at the end.
            case Fate::Query: ++queries_; out += QueryMark; break;
            case Fate::Value: out += ParameterValueText(resolution.value); break;
            case Fate::Remove: break;
            case Fate::Unknown:
                // Only the first unknown placeholder is named in the problem; each one adds
                // nothing to the address.
                if (unknown_.empty()) unknown_ = "{" + piece.text + "}";
                break;
            }
        }
        return out;
    }

    // A parameter whose value is only a placeholder that is removed goes with its name.
    bool RemovedWhole(const std::string& parameter) const {
        const std::size_t equals = parameter.find('=');
        // The value is whatever follows the first '='. With no '=', the whole parameter is the
        // value, so "p={startPage?}" and a bare "{startPage?}" are both removed, but
        // "p=x{startPage?}" keeps "p=x".
        const std::vector<Piece> pieces = Pieces(parameter.substr(equals == std::string::npos ? 0 : equals + 1));
        return pieces.size() == 1 && pieces[0].placeholder && Resolve(pieces[0].text, engine_).fate == Fate::Remove;
    }

    int queries() const { return queries_; }
    const std::string& unknown() const { return unknown_; }

private:
    const Engine& engine_;
    int queries_ = 0;
    std::string unknown_;
};

}  // namespace

ExpandedAddress ExpandPlaceholders(const Engine& engine) {
    const std::string& text = engine.address;
    Expander expander(engine);
    const std::size_t question = FindOutsideBraces(text, "?#", 0);
    std::string address = expander.Expand(text.substr(0, question));
    if (question != std::string::npos) {
        std::size_t at = question;
        std::string query, fragment;
        // When '#' comes before any '?', there is no query, and the fragment is expanded from the
        // '#'.
        if (text[at] == '?') {
            const std::size_t hash = FindOutsideBraces(text, "#", at + 1);
            const std::string whole = text.substr(at + 1, hash == std::string::npos ? std::string::npos : hash - at - 1);
            std::size_t start = 0;
            for (;;) {
                const std::size_t amp = FindOutsideBraces(whole, "&", start);
                const std::string parameter = whole.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
                if (!expander.RemovedWhole(parameter)) {
                    const std::string expanded = expander.Expand(parameter);
                    if (!expanded.empty()) query += (query.empty() ? "" : "&") + expanded;
                }
                if (amp == std::string::npos) break;
                start = amp + 1;
            }
            at = hash;
        }
        if (at != std::string::npos) fragment = expander.Expand(text.substr(at));
        // A '?' is written only when some parameter remains, so "s?{google:x}" for Chromium gives
        // just "s".
        if (!query.empty()) address += "?" + query;
        address += fragment;
    }

    ExpandedAddress result;
    if (!expander.unknown().empty()) {
        result.problem = "its address holds the placeholder " + expander.unknown() + ", which has no value outside the browser";
    } else if (expander.queries() == 0) {
        result.problem = "its address has no {searchTerms}: it takes no query";
    } else if (expander.queries() > 1) {
        result.problem = "its address has {searchTerms} " + std::to_string(expander.queries()) +
                         " times, and the plug-in puts the query in one place only";
    } else if (address.find(QueryPlaceholder) < address.find(QueryMark)) {
        result.problem = std::string("its address holds ") + QueryPlaceholder +
                         " before the query's place, where the plug-in would put the query";
    } else {
        result.address = address.replace(address.find(QueryMark), 1, QueryPlaceholder);
    }
    return result;
}

std::string TemplateParameterText(const std::string& text) {
    std::string out;
    // Literal text is escaped as a value, while each placeholder keeps its braces: "a b{x}" gives
    // "a%20b{x}".
    for (const Piece& piece : Pieces(text)) out += piece.placeholder ? "{" + piece.text + "}" : ParameterValueText(piece.text);
    return out;
}

void AddTemplateParameter(std::string& address, const std::string& name, const std::string& value) {
    // A '?' inside braces, as in "{startPage?}", does not count as the query's start, so the first
    // parameter still gets '?'.
    address += FindOutsideBraces(address, "?", 0) == std::string::npos ? '?' : '&';
    address += TemplateParameterText(name) + "=" + TemplateParameterText(value);
}

}  // namespace qs::importer
