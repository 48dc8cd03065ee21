// The reading position in a configured pattern, its flags, and the escapes that the parser
// and its bracket expressions both read.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qs::pattern {

// The settings a pattern can change for itself with (?flags); the values are the defaults.
struct PatternFlags {
    bool caseless = false;        // i
    bool cyrillicRanges = true;   // r
    bool dotAll = true;           // s
    bool greedy = true;           // g
    bool multiLine = false;       // m
    bool extended = false;        // x
};

class PatternCursor {
public:
    explicit PatternCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ >= text_.size(); }
    // The byte `ahead` places on, or -1 past the end.
    int Peek(std::size_t ahead = 0) const {
        const std::size_t at = position_ + ahead;
        return at < text_.size() ? static_cast<unsigned char>(text_[at]) : -1;
    }
    unsigned char Take() { return static_cast<unsigned char>(text_[position_++]); }
    void Skip(std::size_t count) { position_ += count; }
    std::size_t Position() const { return position_; }
    void MoveTo(std::size_t position) { position_ = position; }
    std::string_view Text() const { return text_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// The byte of \t \n \r \f \a \e, by the letter after the backslash.
std::optional<unsigned char> ControlEscape(unsigned char letter);

// Reads what follows "\x": two hexadecimal digits, or hexadecimal digits between braces.
// Nothing when the digits are missing or malformed, or the value is above 0xFF.
std::optional<unsigned char> ReadHexEscape(PatternCursor& cursor);

}  // namespace qs::pattern
