// Bracket expressions: members are gathered into a byte set and the class escapes among them
// into bits, so that no bracket syntax of another language (POSIX classes, \Q, \p) ever means
// anything. Class escapes stay apart from the bytes: unlike the bytes, their letters do not
// take in their other case under (?i).
#include "search/pattern/BracketParser.h"

#include <optional>

#include "search/pattern/ForeignSyntax.h"

namespace qs::pattern {

namespace {

// One member of a bracket expression: a byte, or a class escape such as \d.
struct Member {
    bool isClass = false;
    unsigned char value = 0;  // the byte, or the letter of the class escape
};

std::uint8_t EscapeBit(unsigned char letter) {
    switch (letter) {
    case 'd': return kDigit;
    case 'D': return kNotDigit;
    case 'w': return kWord;
    case 'W': return kNotWord;
    case 's': return kSpace;
    default: return kNotSpace;
    }
}

// Nothing for a bad \x escape, or a backslash that ends the pattern.
std::optional<Member> ReadMember(PatternCursor& cursor, Pattern& pattern) {
    const std::size_t start = cursor.Position();
    const unsigned char c = cursor.Take();
    if (c != '\\') return Member{false, c};
    if (cursor.AtEnd()) return std::nullopt;
    const unsigned char letter = cursor.Take();
    switch (letter) {
    case 'd': case 'D': case 'w': case 'W': case 's': case 'S':
        return Member{true, letter};
    case 'b':
        return Member{false, 0x08};  // backspace, as in Perl: no word boundary inside brackets
    case 'x': {
        const std::optional<unsigned char> byte = ReadHexEscape(cursor);
        if (!byte) return std::nullopt;
        return Member{false, *byte};
    }
    default:
        if (const std::optional<unsigned char> control = ControlEscape(letter)) return Member{false, *control};
        Record(ForeignEscapeAt(cursor.Text(), start, false), pattern);
        return Member{false, letter};
    }
}

// False for a range whose end lies below its start, outside the r flag's one exception.
bool AddRange(ByteSet& members, unsigned char first, unsigned char last, bool cyrillicRanges) {
    if (cyrillicRanges) {
        const bool lowerCase = first == 0xE0 && (last == 0xFF || last == 0xDF);
        const bool upperCase = (first == 0xC0 && last == 0xDF) || (first == 0xE0 && last == 0xDF);
        if (lowerCase) {
            members.SetRange(0xE0, 0xFF);
            members.Set(0xB8);
        }
        if (upperCase) {
            members.SetRange(0xC0, 0xDF);
            members.Set(0xA8);
        }
        if (lowerCase || upperCase) return true;
    }
    if (last < first) return false;
    members.SetRange(first, last);
    return true;
}

}  // namespace

bool ParseBracket(PatternCursor& cursor, bool cyrillicRanges, Item& item, Pattern& pattern) {
    std::vector<PatternRefusal>& refusals = pattern.refusals;
    // "[:" at the cursor may begin a POSIX class: the expression itself, or a member.
    const auto notePosixClass = [&](bool inBrackets) {
        if (cursor.Peek() == '[' && cursor.Peek(1) == ':') {
            Record(PosixClassAt(cursor.Text(), cursor.Position(), inBrackets), pattern);
        }
    };
    const std::size_t start = cursor.Position();
    notePosixClass(false);
    // A member that cannot be read is a bad \x escape, or a backslash that ends the pattern.
    const auto badMember = [&](std::size_t at) {
        if (cursor.AtEnd()) return false;
        refusals.push_back({PatternFault::BadHexEscape, at});
        return true;
    };
    cursor.Skip(1);  // "["
    item.kind = ItemKind::Bytes;
    item.negated = cursor.Peek() == '^';
    if (item.negated) cursor.Skip(1);

    // A "]" right after the opening bracket (or its caret) is a member, not the end.
    for (bool first = true;; first = false) {
        if (cursor.AtEnd()) break;
        if (cursor.Peek() == ']' && !first) {
            cursor.Skip(1);
            return true;
        }
        const std::size_t memberStart = cursor.Position();
        notePosixClass(true);
        const std::optional<Member> member = ReadMember(cursor, pattern);
        if (!member) {
            if (!badMember(memberStart)) break;
            continue;
        }
        if (member->isClass) {
            item.escapes |= EscapeBit(member->value);
            continue;
        }
        // A hyphen makes a range only between two bytes; before "]" or after a class escape
        // it is a member itself.
        if (cursor.Peek() != '-' || cursor.Peek(1) < 0 || cursor.Peek(1) == ']') {
            item.members.Set(member->value);
            continue;
        }
        cursor.Skip(1);  // "-"
        const std::size_t lastStart = cursor.Position();
        const std::optional<Member> last = ReadMember(cursor, pattern);
        if (!last) {
            if (!badMember(lastStart)) break;
            continue;
        }
        if (last->isClass) {
            item.members.Set(member->value);
            item.members.Set('-');
            item.escapes |= EscapeBit(last->value);
        } else if (!AddRange(item.members, member->value, last->value, cyrillicRanges)) {
            refusals.push_back({PatternFault::ReversedRange, memberStart});
        }
    }
    refusals.push_back({PatternFault::UnclosedBracket, start});
    return false;
}

}  // namespace qs::pattern
