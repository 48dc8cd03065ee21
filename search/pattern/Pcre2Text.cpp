// Writes the tree as PCRE2 text. Every byte is written in a form that PCRE2 reads as that one
// byte whatever follows it, and every byte set as explicit ranges, so no syntax of PCRE2's own
// can be reached from a configured pattern.
#include "search/pattern/Pcre2Text.h"

#include "search/pattern/EngineRepeat.h"
#include "text/Hex.h"

namespace qs::pattern {

namespace {

// ^ and $ under (?m): a line starts at the start, after LF, and after a CR not followed by
// LF; it ends at the end, before CR, and before an LF not preceded by CR: CR LF is one break.
constexpr const char* kLineStart = "(?:\\A|(?<=\\n)|(?<=\\r)(?!\\n))";
constexpr const char* kLineEnd = "(?:\\z|(?=\\r)|(?<!\\r)(?=\\n))";

// PCRE2 10.42 skips byte 0xFF when it makes its search for the first or last byte of a match
// case-insensitive, so (?i)\xFF would never find its upper-case partner. The fault follows
// every item that PCRE2 reduces to that one literal: a lone \xFF, a class of 0xFF alone, or a
// class of two case partners with 0xFF written first. A class with 0xFF written twice stays a
// class, which PCRE2 searches correctly; 0xFF alone is always written that way, and classes
// are written in ascending order, so 0xFF never comes first.
constexpr const char* kLoneByteFF = "[\\x{ff}\\x{ff}]";

// More quantifiers in a row than this would not fit in any compiled PCRE2 pattern.
constexpr std::uint64_t kMostPieces = 16384;
// Within PCRE2's default limit of 250 nested parentheses.
constexpr std::uint64_t kMostNestedPieces = 200;

// The byte as a member of a PCRE2 class, whatever follows it.
void AppendClassByte(std::string& out, unsigned byte) {
    const bool alphanumeric =
        (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    if (alphanumeric) {
        out += static_cast<char>(byte);
        return;
    }
    out += "\\x{";
    out += LowerHexDigit(byte >> 4);
    out += LowerHexDigit(byte);
    out += '}';
}

const char* EscapeText(std::uint8_t bit) {
    switch (bit) {
    case kDigit: return "\\d";
    case kNotDigit: return "\\D";
    case kWord: return "\\w";
    case kNotWord: return "\\W";
    case kSpace: return "\\s";
    default: return "\\S";
    }
}

void AppendBytes(std::string& out, const Item& item) {
    const unsigned count = item.members.Count();
    if (!item.negated && item.escapes == 0 && count == 1) {
        const unsigned byte = item.members.Lowest();
        if (byte == 0xFF) {
            out += kLoneByteFF;
        } else {
            AppendClassByte(out, byte);
        }
        return;
    }
    if (!item.negated && item.escapes == 0 && count == 256) {
        out += '.';  // PCRE2_DOTALL
        return;
    }
    if (!item.negated && count == 0 && item.escapes != 0 && (item.escapes & (item.escapes - 1)) == 0) {
        out += EscapeText(item.escapes);
        return;
    }
    out += item.negated ? "[^" : "[";
    for (unsigned byte = 0; byte < 256;) {
        if (!item.members.Test(byte)) {
            ++byte;
            continue;
        }
        unsigned last = byte;
        while (last + 1 < 256 && item.members.Test(last + 1)) ++last;
        AppendClassByte(out, byte);
        if (last > byte) {
            if (last > byte + 1) out += '-';
            AppendClassByte(out, last);
        }
        byte = last + 1;
    }
    for (std::uint8_t bit = 1; bit <= kNotSpace; bit = static_cast<std::uint8_t>(bit << 1)) {
        if (item.escapes & bit) out += EscapeText(bit);
    }
    out += ']';
}

// The text of an item that takes no byte.
const char* AssertionText(ItemKind kind) {
    switch (kind) {
    case ItemKind::TextStart: return "\\A";
    case ItemKind::TextEnd: return "\\z";  // the very end, not before a final line break
    case ItemKind::LineStart: return kLineStart;
    case ItemKind::LineEnd: return kLineEnd;
    case ItemKind::WordBoundary: return "\\b";
    case ItemKind::NotWordBoundary: return "\\B";
    case ItemKind::Bytes:
    case ItemKind::BackReference:
    case ItemKind::Group:
        break;
    }
    return "";
}

void AppendQuantifier(std::string& out, std::uint64_t minimum, std::uint64_t maximum, bool unbounded, bool lazy) {
    out += '{';
    out += std::to_string(minimum);
    if (unbounded) {
        out += ',';
    } else if (maximum != minimum) {
        out += ',';
        out += std::to_string(maximum);
    }
    out += '}';
    if (lazy) out += '?';
}

class Writer {
public:
    Writer(const Pattern& pattern, std::optional<std::size_t> textLength, Pcre2Form form)
        : pattern_(pattern), textLength_(textLength), form_(form) {}

    std::optional<std::string> Run() {
        if (!Alternatives(pattern_.alternatives)) return std::nullopt;
        return std::move(out_);
    }

private:
    bool Alternatives(const std::vector<Alternative>& alternatives) {
        for (std::size_t i = 0; i < alternatives.size(); ++i) {
            if (i > 0) out_ += '|';
            for (const Item& item : alternatives[i].items) {
                if (!WriteItem(item)) return false;
            }
        }
        return true;
    }

    bool WriteItem(const Item& item) {
        if (!item.facts.takesByte) {
            out_ += AssertionText(item.kind);
            return true;
        }
        std::string once;
        if (item.kind == ItemKind::Group) {
            // An inline (?i) ends at the group's ")": what follows it sees the setting of its "(".
            const bool caseless = caseless_;
            std::swap(once, out_);
            out_ += pattern_.hasBackReferences ? "(" : "(?:";
            const bool written = Alternatives(item.alternatives);
            out_ += ')';
            std::swap(once, out_);
            caseless_ = caseless;
            if (!written) return false;
        } else {
            if (item.caseless != caseless_) {
                out_ += item.caseless ? "(?i)" : "(?-i)";
                caseless_ = item.caseless;
            }
            if (item.kind == ItemKind::Bytes) {
                AppendBytes(once, item);
            } else {
                once = "\\g{" + std::to_string(item.group) + "}";
            }
        }
        return AppendRepeated(once, item);
    }

    bool AppendRepeated(const std::string& once, const Item& item) {
        const EngineRepeat repeat = RepeatForText(item, pattern_.hasBackReferences, textLength_);
        if (repeat.never) {
            out_ += once + "{0}(?!)";  // the group keeps its number
            return true;
        }
        if (repeat.Once()) {
            out_ += once;
            return true;
        }
        const bool splitUnbounded = form_ == Pcre2Form::Dfa && item.kind == ItemKind::Bytes && repeat.unbounded &&
                                    repeat.minimum >= 1;
        if (!splitUnbounded && repeat.minimum <= kLargestEngineCount &&
            (repeat.unbounded || repeat.maximum <= kLargestEngineCount)) {
            out_ += once;
            AppendQuantifier(out_, repeat.minimum, repeat.maximum, repeat.unbounded, repeat.lazy);
            return true;
        }
        // A group's text written twice would be two groups, and PCRE2 copies a group once per
        // count anyway: far more than any compiled pattern holds.
        if (item.kind == ItemKind::Group) return false;
        pieces_ += repeat.Pieces();
        if (pieces_ > kMostPieces) return false;
        for (std::uint64_t left = repeat.minimum; left > 0;) {
            const std::uint64_t piece = std::min(left, kLargestEngineCount);
            out_ += once;
            AppendQuantifier(out_, piece, piece, false, false);
            left -= piece;
        }
        if (repeat.unbounded) {
            out_ += once;
            AppendQuantifier(out_, 0, 0, true, repeat.lazy);
            return true;
        }
        const std::uint64_t rest = repeat.maximum - repeat.minimum;
        if (form_ == Pcre2Form::Dfa && rest > kLargestEngineCount && rest / kLargestEngineCount <= kMostNestedPieces) {
            AppendOptionalRest(once, rest, repeat.lazy);
            return true;
        }
        for (std::uint64_t left = rest; left > 0;) {
            const std::uint64_t piece = std::min(left, kLargestEngineCount);
            out_ += once;
            AppendQuantifier(out_, 0, piece, false, repeat.lazy);
            left -= piece;
        }
        return true;
    }

    // Up to `rest` further copies, written so that each count has one reading: optional pieces
    // in a row (x{0,65535}x{0,34465}) can split a count in many ways, and PCRE2's DFA matcher
    // keeps a thread for each split, which makes its work grow with the square of the text.
    // Here a count below 65535 takes the short branch, any other the full piece and the rest.
    void AppendOptionalRest(const std::string& once, std::uint64_t rest, bool lazy) {
        if (rest <= kLargestEngineCount) {
            out_ += once;
            AppendQuantifier(out_, 0, rest, false, lazy);
            return;
        }
        const auto shortBranch = [&] {
            out_ += once;
            AppendQuantifier(out_, 0, kLargestEngineCount - 1, false, lazy);
        };
        out_ += "(?:";
        if (lazy) {
            shortBranch();
            out_ += '|';
        }
        out_ += once;
        AppendQuantifier(out_, kLargestEngineCount, kLargestEngineCount, false, false);
        AppendOptionalRest(once, rest - kLargestEngineCount, lazy);
        if (!lazy) {
            out_ += '|';
            shortBranch();
        }
        out_ += ')';
    }

    const Pattern& pattern_;
    std::optional<std::size_t> textLength_;
    Pcre2Form form_;
    std::string out_;
    bool caseless_ = false;  // PCRE2's setting at this point of the text written
    std::uint64_t pieces_ = 0;
};

}  // namespace

std::optional<std::string> WritePcre2Pattern(const Pattern& pattern, std::optional<std::size_t> textLength,
                                             Pcre2Form form) {
    return Writer(pattern, textLength, form).Run();
}

}  // namespace qs::pattern
