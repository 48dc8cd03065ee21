// nlohmann-json's own document builder behind its SAX interface, with a count of the depth
// and of the values: the parse stops at the first event past a bound.
#include "tools/import/BoundedJson.h"

namespace qs::importer {

namespace {

using Json = nlohmann::json;

// Wraps nlohmann's document builder and passes each event on only after the counts allow it; a
// false return stops sax_parse at that event.
class BoundedBuilder {
public:
    // The false turns off the builder's exceptions.
    explicit BoundedBuilder(Json& document) : builder_(document, false) {}

    bool null() { return Value() && builder_.null(); }
    bool boolean(bool value) { return Value() && builder_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Value() && builder_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value() && builder_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) { return Value() && builder_.number_float(value, text); }
    bool string(std::string& value) { return Value() && builder_.string(value); }
    bool binary(Json::binary_t& value) { return Value() && builder_.binary(value); }
    bool start_object(std::size_t size) { return Open() && builder_.start_object(size); }
    // Keys are not counted: {"a":1} counts two values, the object and the 1.
    bool key(std::string& name) { return builder_.key(name); }
    // Depth falls as each container closes, so siblings do not add up: [[1],[2]] reaches depth 2,
    // not 3.
    bool end_object() { --depth_; return builder_.end_object(); }
    bool start_array(std::size_t size) { return Open() && builder_.start_array(size); }
    bool end_array() { --depth_; return builder_.end_array(); }
    // Returning false ends the parse; the position is the byte offset nlohmann reports for the
    // error.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        error_ = "not JSON (at byte " + std::to_string(position) + ")";
        return false;
    }

    const std::string& error() const { return error_; }

private:
    bool Value() {
        if (++values_ <= LargestJsonValues) return true;
        error_ = "its JSON holds more than " + std::to_string(LargestJsonValues) + " values, the most this importer reads";
        return false;
    }
    // A container counts both as a value and as a level, so [[]] uses two of each.
    bool Open() {
        if (!Value()) return false;
        if (++depth_ <= LargestJsonDepth) return true;
        error_ = "its JSON nests deeper than " + std::to_string(LargestJsonDepth) + " levels, the most this importer reads";
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> builder_;
    std::size_t depth_ = 0;
    std::size_t values_ = 0;
    std::string error_;
};

}  // namespace

bool ParseBoundedJson(const std::string& text, Json& document, std::string& error) {
    // Cleared first, so content already in the document never mixes with the new parse.
    document = Json();
    BoundedBuilder builder(document);
    // Strict parsing (the true) makes any text after the document an error; the false leaves
    // comments unaccepted.
    const bool parsed = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, false);
    if (parsed && builder.error().empty()) return true;
    // A crossed bound stops the parse with its reason already in error(); "not JSON" covers a stop
    // that left no reason.
    error = builder.error().empty() ? std::string("not JSON") : builder.error();
    // What was built up to the bound is dropped here, not handed on.
    document = Json();
    return false;
}

}  // namespace qs::importer
