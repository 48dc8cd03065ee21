// Reads a translated pattern back into its structure. The translator writes a small,
// regular subset of PCRE2's syntax (search/PatternTranslator.cpp, PatternBracket.cpp,
// PatternSyntax.cpp); anything outside it is refused here rather than guessed at.
#include "search/PatternTree.h"

#include <cstring>

#include "text/Hex.h"

namespace qs::pattern {

namespace {

using Layout = CharacterTableLayout;

// ^ and $ under (?m), written whole by the translator.
constexpr const char* kLineStart = "(?:\\A|(?<=\\n)|(?<=\\r)(?!\\n))";
// Skip compares these whole, so an anchor written any other way reaches the "(?" test below and is
// refused.
constexpr const char* kLineEnd = "(?:\\z|(?=\\r)|(?<!\\r)(?=\\n))";

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

class Reader {
public:
    Reader(const std::string& text, const CharacterTables& tables) : text_(text), tables_(tables) {}

    // The read succeeds only if it stops at the very end: a top-level ")" ends ReadAlternatives
    // early, so "a)b" is refused.
    std::optional<std::vector<Alternative>> Read() {
        std::vector<Alternative> alternatives;
        if (!ReadAlternatives(alternatives) || at_ != text_.size()) return std::nullopt;
        return alternatives;
    }

private:
    // Up to the ")" that closes the enclosing group, or the end; the ")" is left.
    bool ReadAlternatives(std::vector<Alternative>& alternatives) {
        // Starting with one empty alternative makes "" one alternative with no items, and "a|" end
        // with an empty second one.
        alternatives.emplace_back();
        while (at_ < text_.size() && text_[at_] != ')') {
            if (text_[at_] == '|') {
                ++at_;
                alternatives.emplace_back();
            } else if (!ReadItem(alternatives.back())) {
                return false;
            }
        }
        return true;
    }

    // Every path either consumes at least one character or returns false, which is what lets the
    // loop in ReadAlternatives end.
    bool ReadItem(Alternative& alternative) {
        Item item;
        // The caller has checked at_ < size, so this index is in range.
        const char c = text_[at_];
        if (c == '(') {
            if (Skip("(?i)")) {
                caseless_ = true;
                return Add(alternative, ItemKind::CaseOption);
            }
            if (Skip("(?-i)")) {
                caseless_ = false;
                return Add(alternative, ItemKind::CaseOption);
            }
            if (Skip(kLineStart) || Skip(kLineEnd)) return Add(alternative, ItemKind::LineAnchor);
            // Any other "(?" construct (lookaround, non-capturing or named groups) is refused, as
            // the translator writes only those skipped above.
            if (Peek(1) == '?') return false;
            ++at_;
            item.kind = ItemKind::Group;
            // Numbers are given when the "(" is read, before the group's contents, so in "((a)b)"
            // the outer group is 1 and the inner 2.
            item.group = ++groups_;
            // An inline (?i) ends with the group it is in.
            const bool caseless = caseless_;
            // Running off the end means the group's ")" is missing: "(ab" is refused.
            if (!ReadAlternatives(item.alternatives) || at_ >= text_.size()) return false;
            ++at_;
            // In "(a(?i)b)c", b is read caselessly but c is not.
            caseless_ = caseless;
        } else if (c == '\\') {
            if (!ReadEscape(item)) return false;
            // Only byte items and back references go on to a quantifier; anchors and boundaries
            // are pushed at once, so in "\b{2}" the "{" is left to the next ReadItem, which
            // refuses it.
            if (item.kind != ItemKind::Bytes && item.kind != ItemKind::BackReference) {
                alternative.items.push_back(item);
                return true;
            }
        } else if (c == '[') {
            if (!ReadClass(item.bytes)) return false;
        } else if (c == '.') {
            ++at_;
            item.bytes.SetAll();
        } else if (IsAlphanumeric(c)) {
            // Only letters and digits stand for themselves; any other byte must come as \x{hh}.
            ++at_;
            item.bytes = Literal(static_cast<unsigned char>(c));
        } else {
            return false;
        }
        if (!ReadQuantifier(item)) return false;
        alternative.items.push_back(std::move(item));
        return true;
    }

    bool Add(Alternative& alternative, ItemKind kind) {
        Item item;
        item.kind = kind;
        alternative.items.push_back(item);
        return true;
    }

    bool ReadEscape(Item& item) {
        const char letter = Peek(1);
        // The position moves before the letter is checked; a failing escape fails the whole read,
        // so where it stops does not matter. A lone "\" at the end peeks NUL and is refused.
        at_ += 2;
        switch (letter) {
        case 'A': item.kind = ItemKind::TextStart; return true;
        case 'z': item.kind = ItemKind::TextEnd; return true;
        case 'b': case 'B': item.kind = ItemKind::WordBoundary; return true;
        case 'd': case 'D': case 'w': case 'W': case 's': case 'S':
            item.bytes = ClassEscape(letter);
            return true;
        case 'x': {
            unsigned char byte = 0;
            if (!ReadHexBraces(byte)) return false;
            item.bytes = Literal(byte);
            return true;
        }
        case 'g': {
            // Only a single digit 1 to 9 is read, so "\g{12}" is refused.
            if (Peek(0) != '{' || Peek(1) < '1' || Peek(1) > '9' || Peek(2) != '}') return false;
            item.kind = ItemKind::BackReference;
            item.group = Peek(1) - '0';
            at_ += 3;
            return true;
        }
        default:
            return false;
        }
    }

    // "{hh}" after "\x".
    bool ReadHexBraces(unsigned char& byte) {
        if (Peek(0) != '{' || HexDigitValue(Peek(1)) < 0 || HexDigitValue(Peek(2)) < 0 || Peek(3) != '}') return false;
        // "\x{41}" gives 4 * 16 + 1 = 65.
        byte = static_cast<unsigned char>(HexDigitValue(Peek(1)) * 16 + HexDigitValue(Peek(2)));
        at_ += 4;
        return true;
    }

    // A member byte of a class: a letter or digit, or \x{hh}.
    bool ReadClassByte(unsigned char& byte) {
        if (IsAlphanumeric(Peek(0))) {
            byte = static_cast<unsigned char>(text_[at_++]);
            return true;
        }
        // Other punctuation inside a class, such as "_", is refused.
        if (Peek(0) != '\\' || Peek(1) != 'x') return false;
        at_ += 2;
        return ReadHexBraces(byte);
    }

    // Members are bytes, ranges "a-b" and class escapes. Under (?i) PCRE2 adds the other case
    // of every byte, but not of the escapes' classes.
    bool ReadClass(ByteSet& bytes) {
        // The "[" is skipped first, so "[^a]" sees "^" at Peek(0).
        ++at_;
        const bool negated = Peek(0) == '^';
        if (negated) ++at_;
        ByteSet members;
        for (;;) {
            if (at_ >= text_.size()) return false;
            if (text_[at_] == ']') {
                ++at_;
                break;
            }
            // strchr also finds the string's terminator, so a "\" at the end (Peek(1) is NUL)
            // would pass without the last test.
            if (Peek(0) == '\\' && std::strchr("dDwWsS", Peek(1)) != nullptr && Peek(1) != '\0') {
                members |= ClassEscape(Peek(1));
                at_ += 2;
                continue;
            }
            unsigned char first = 0;
            if (!ReadClassByte(first)) return false;
            unsigned char last = first;
            // A "-" before "]" starts no range; it then fails ReadClassByte, so "[a-]" is refused.
            if (Peek(0) == '-' && Peek(1) != ']') {
                ++at_;
                // A reversed range such as "z-a" is refused.
                if (!ReadClassByte(last) || last < first) return false;
            }
            // An unsigned counter, so a range ending at 255 stops instead of wrapping as an
            // unsigned char would.
            for (unsigned byte = first; byte <= last; ++byte) AddByte(members, static_cast<unsigned char>(byte));
        }
        // Negation comes after case folding, so "[^a]" under (?i) excludes both a and A.
        bytes = negated ? ~members : members;
        return true;
    }

    // Only brace quantifiers are read: "*", "+" and "?" are neither letters nor digits, so "a*" is
    // refused by the next ReadItem.
    bool ReadQuantifier(Item& item) {
        if (Peek(0) != '{') return true;
        ++at_;
        if (!ReadCount(item.minimum)) return false;
        // "{3}" gives 3 to 3, "{3,}" 3 and up, "{3,5}" 3 to 5; "{,5}" is refused because ReadCount
        // needs a digit.
        item.maximum = item.minimum;
        if (Peek(0) == ',') {
            ++at_;
            if (Peek(0) == '}') {
                item.unbounded = true;
            } else if (!ReadCount(item.maximum)) {
                return false;
            }
        }
        if (Peek(0) != '}') return false;
        ++at_;
        // The "?" is consumed but not recorded on the item.
        if (Peek(0) == '?') ++at_;  // lazy: the same paths, in another order
        // "{5,3}" is refused.
        return item.unbounded || item.minimum <= item.maximum;
    }

    bool ReadCount(unsigned long& count) {
        const std::size_t start = at_;
        count = 0;
        for (; at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; ++at_) {
            // Tested before multiplying, so a count above 1000000 takes no further digit: at most
            // 10000009 is read, and unsigned long never overflows.
            if (count > 1000000) return false;
            count = count * 10 + static_cast<unsigned long>(text_[at_] - '0');
        }
        return at_ > start;
    }

    ByteSet Literal(unsigned char byte) const {
        ByteSet bytes;
        AddByte(bytes, byte);
        return bytes;
    }

    // The byte, and under (?i) its other case.
    void AddByte(ByteSet& bytes, unsigned char byte) const {
        bytes.Set(byte);
        // Folding uses caseless_ as it stands when the byte is read.
        if (caseless_) bytes.Set(tables_[Layout::kFlipCase + byte]);
    }

    ByteSet ClassEscape(char letter) const {
        const std::size_t bitmap = (letter == 'd' || letter == 'D')   ? Layout::kDigitBits
                                   : (letter == 'w' || letter == 'W') ? Layout::kWordBits
                                                                      : Layout::kSpaceBits;
        const ByteSet bytes = ByteSet::FromBitmap(tables_.data() + bitmap);
        // The upper-case escapes are the complements: \D is every byte that \d leaves out.
        return (letter >= 'A' && letter <= 'Z') ? ~bytes : bytes;
    }

    bool Skip(const char* token) {
        const std::size_t length = std::strlen(token);
        // at_ never passes the end, so compare is given a valid start; near the end it sees a
        // shorter piece and reports a difference.
        if (text_.compare(at_, length, token) != 0) return false;
        at_ += length;
        return true;
    }

    // The character `ahead` places on, or NUL past the end.
    char Peek(std::size_t ahead) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

    // The Reader keeps references only, so it must not outlive the pattern or the tables.
    const std::string& text_;
    const CharacterTables& tables_;
    std::size_t at_ = 0;
    bool caseless_ = false;
    // Counts groups across the whole pattern, not per nesting level.
    int groups_ = 0;
};

}  // namespace

std::optional<std::vector<Alternative>> ReadTranslatedPattern(const std::string& pcre2Pattern,
                                                              const CharacterTables& tables) {
    // A fresh Reader for each call, so caseless_ and the group count start anew for every pattern.
    return Reader(pcre2Pattern, tables).Read();
}

}  // namespace qs::pattern
