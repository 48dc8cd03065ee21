// nlohmann-json's SAX interface: the parser keeps only the keys that lead to the value.
#include "tools/import/JsonPath.h"

#include <nlohmann/json.hpp>

namespace qs::importer {

namespace {

// Settings files nest a dozen levels; a file nested a hundred deep is not one of them.
constexpr std::size_t DeepestNesting = 100;

class Finder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Finder(const std::vector<std::string>& path) : path_(path) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool string(string_t& text) override {
        if (OnPath() && keys_.size() == path_.size() && !result.found) {
            result.found = true;
            result.value = text;
        }
        return Value();
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& name) override {
        keys_.back() = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        result.error = "not JSON (at byte " + std::to_string(position) + ")";
        return false;
    }

    JsonString result;

private:
    // The keys of the open objects, "\x01" for an array's items, which no path goes through.
    bool OnPath() const {
        if (keys_.size() > path_.size()) return false;
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] != path_[i]) return false;
        return true;
    }
    bool Value() { return true; }
    bool Open(bool object) {
        if (keys_.size() >= DeepestNesting) {
            result.error = "nested deeper than " + std::to_string(DeepestNesting) + " levels, as no settings file is";
            return false;
        }
        keys_.push_back(object ? std::string() : std::string("\x01"));
        return true;
    }
    bool Close() {
        keys_.pop_back();
        return true;
    }

    const std::vector<std::string>& path_;
    std::vector<std::string> keys_;
};

}  // namespace

JsonString JsonStringAt(const std::string& text, const std::vector<std::string>& path) {
    Finder finder(path);
    nlohmann::json::sax_parse(text, &finder);
    if (!finder.result.error.empty()) finder.result.found = false;
    return finder.result;
}

}  // namespace qs::importer
