// The pattern parser: one pass over the configured pattern, tracking its flags and open
// groups, building the tree as it goes. A fault is recorded where it lies and the reading
// goes on when what follows can still be read: a bad escape or range is left out, a
// quantifier that cannot apply is skipped, an unsupported "(?" form is read as a group.
#include "search/pattern/PatternParser.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "search/pattern/BracketParser.h"
#include "search/pattern/ForeignSyntax.h"
#include "search/pattern/PatternCursor.h"

namespace qs::pattern {

namespace {

constexpr int kMaxGroups = 14;
constexpr std::size_t kReservedItems = 32;
// An alternative of a group: most hold a few items, and growing by one, two, four moves them.
constexpr std::size_t kReservedGroupItems = 4;

// What the last item read was, for the quantifier that may follow it.
enum class LastItem {
    Nothing,     // start of the pattern, of a group or of a branch, or a flag group
    Assertion,   // ^ $ \A \Z \b \B: a position, nothing to repeat
    Repeatable,  // a byte, a class, the dot, a group, a back-reference
    Quantified,  // a repeatable item and its quantifier
    Skipped,     // a fault left out: a quantifier after it is left out too, without a word
};

struct Counts {
    std::uint64_t minimum = 0;
    std::uint64_t maximum = 0;
    bool unbounded = false;
};

// An open group, the top level included.
struct Frame {
    std::vector<Alternative> alternatives{1};
    PatternFlags flagsAtOpen;  // restored at its ")"
    std::size_t position = 0;  // of its "("
    int number = 0;            // 0: a form the language does not have, read on to find its ")"
};

class Parser {
public:
    explicit Parser(std::string_view pattern) : cursor_(pattern), frames_(1) {
        // Most patterns are one sequence of items: room for it at once, rather than growing it
        // item by item.
        frames_.front().alternatives.front().items.reserve(std::min(pattern.size(), kReservedItems));
    }

    Pattern Run() {
        while (SkipIgnored(), !cursor_.AtEnd()) {
            if (!ParseItem()) break;  // nothing more can be read
        }
        while (frames_.size() > 1) {
            Refuse(PatternFault::UnclosedGroup, frames_.back().position);
            CloseFrame();
        }
        for (const auto& [group, position] : backReferences_) {
            if (group > groupCount_) Refuse(PatternFault::MissingGroup, position);
        }
        Record(SlashesAround(cursor_.Text(), lastSlash_), pattern_);
        std::stable_sort(pattern_.refusals.begin(), pattern_.refusals.end(),
                         [](const PatternRefusal& a, const PatternRefusal& b) { return a.position < b.position; });
        std::stable_sort(pattern_.foreignSyntax.begin(), pattern_.foreignSyntax.end(),
                         [](const ForeignSyntax& a, const ForeignSyntax& b) { return a.position < b.position; });
        pattern_.alternatives = std::move(frames_.front().alternatives);
        pattern_.groupCount = groupCount_;
        pattern_.hasBackReferences = !backReferences_.empty();
        for (const auto& [group, position] : backReferences_) {
            std::vector<int>& named = pattern_.referencedGroups;
            if (std::find(named.begin(), named.end(), group) == named.end()) named.push_back(group);
        }
        if (pattern_.ignoresCase)
            pattern_.caseTables = std::make_shared<const CharacterTables>(BuildCharacterTables(LetterCase::FromPlatform));
        AnnotateFacts(pattern_.alternatives, pattern_.referencedGroups,
                      pattern_.caseTables ? *pattern_.caseTables : TablesWithoutLetterCase());
        return std::move(pattern_);
    }

private:
    void Refuse(PatternFault fault, std::size_t position) { pattern_.refusals.push_back({fault, position}); }

    std::vector<Item>& CurrentItems() { return frames_.back().alternatives.back().items; }

    Item& Add(ItemKind kind, std::size_t position, LastItem last) {
        Item& item = CurrentItems().emplace_back();
        item.kind = kind;
        item.position = position;
        item.caseless = flags_.caseless;
        if (item.caseless && (kind == ItemKind::Bytes || kind == ItemKind::BackReference)) pattern_.ignoresCase = true;
        last_ = last;
        return item;
    }

    void AddByte(unsigned char byte, std::size_t position) {
        Add(ItemKind::Bytes, position, LastItem::Repeatable).members.Set(byte);
    }

    // False when nothing more of the pattern can be read.
    bool ParseItem() {
        const std::size_t start = cursor_.Position();
        switch (cursor_.Peek()) {
        case '\\': return ParseEscape();
        case '[': {
            Item& item = Add(ItemKind::Bytes, start, LastItem::Repeatable);
            return ParseBracket(cursor_, flags_.cyrillicRanges, item, pattern_);
        }
        case '(': return cursor_.Peek(1) == '?' ? ParseFlagGroup() : OpenGroup();
        case ')': return CloseGroup();
        case '|':
            cursor_.Skip(1);
            frames_.back().alternatives.emplace_back().items.reserve(kReservedGroupItems);
            last_ = LastItem::Nothing;
            return true;
        case '*': case '+': case '?': {
            const int c = cursor_.Take();
            return ParseQuantifier(Counts{c == '+' ? 1u : 0u, c == '?' ? 1u : 0u, c != '?'}, start, true);
        }
        case '{': {
            bool ordered = true;
            if (const std::optional<Counts> counts = ReadBraces(ordered)) return ParseQuantifier(*counts, start, ordered);
            break;
        }
        case '^':
            cursor_.Skip(1);
            Add(flags_.multiLine ? ItemKind::LineStart : ItemKind::TextStart, start, LastItem::Assertion);
            return true;
        case '$':
            cursor_.Skip(1);
            Add(flags_.multiLine ? ItemKind::LineEnd : ItemKind::TextEnd, start, LastItem::Assertion);
            return true;
        case '.': {
            cursor_.Skip(1);
            Item& item = Add(ItemKind::Bytes, start, LastItem::Repeatable);
            if (flags_.dotAll) {
                item.members.SetAll();
            } else {
                item.negated = true;
                item.members.Set('\n');
                item.members.Set('\r');
            }
            return true;
        }
        default:
            break;
        }
        if (cursor_.Peek() == '/') lastSlash_ = start;
        AddByte(cursor_.Take(), start);
        return true;
    }

    // With x on, white space and "#" comments up to the end of the line carry no meaning.
    // A (?#...) comment never does. Neither changes what a following quantifier applies to.
    void SkipIgnored() {
        for (;;) {
            const int c = cursor_.Peek();
            if (flags_.extended && (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')) {
                cursor_.Skip(1);
            } else if (flags_.extended && c == '#') {
                while (!cursor_.AtEnd() && cursor_.Peek() != '\n' && cursor_.Peek() != '\r') cursor_.Skip(1);
            } else if (c == '(' && cursor_.Peek(1) == '?' && cursor_.Peek(2) == '#') {
                const std::size_t close = cursor_.Text().find(')', cursor_.Position() + 3);
                if (close == std::string::npos) return;  // left for ParseFlagGroup to refuse
                cursor_.MoveTo(close + 1);
            } else {
                return;
            }
        }
    }

    bool ParseEscape() {
        const std::size_t start = cursor_.Position();
        cursor_.Skip(1);
        if (cursor_.AtEnd()) {
            Refuse(PatternFault::TrailingBackslash, start);
            return false;
        }
        const unsigned char letter = cursor_.Take();
        switch (letter) {
        case 'd': Add(ItemKind::Bytes, start, LastItem::Repeatable).escapes = kDigit; return true;
        case 'D': Add(ItemKind::Bytes, start, LastItem::Repeatable).escapes = kNotDigit; return true;
        case 'w': Add(ItemKind::Bytes, start, LastItem::Repeatable).escapes = kWord; return true;
        case 'W': Add(ItemKind::Bytes, start, LastItem::Repeatable).escapes = kNotWord; return true;
        case 's': Add(ItemKind::Bytes, start, LastItem::Repeatable).escapes = kSpace; return true;
        case 'S': Add(ItemKind::Bytes, start, LastItem::Repeatable).escapes = kNotSpace; return true;
        case 'b': Add(ItemKind::WordBoundary, start, LastItem::Assertion); return true;
        case 'B': Add(ItemKind::NotWordBoundary, start, LastItem::Assertion); return true;
        case 'A': Add(ItemKind::TextStart, start, LastItem::Assertion); return true;
        case 'Z': Add(ItemKind::TextEnd, start, LastItem::Assertion); return true;
        case 'x': {
            const std::optional<unsigned char> byte = ReadHexEscape(cursor_);
            if (byte) {
                AddByte(*byte, start);
            } else {
                Refuse(PatternFault::BadHexEscape, start);
                last_ = LastItem::Skipped;
            }
            return true;
        }
        default:
            break;
        }
        if (letter >= '1' && letter <= '9') {
            const int group = letter - '0';
            Add(ItemKind::BackReference, start, LastItem::Repeatable).group = group;
            backReferences_.emplace_back(group, start);
            return true;
        }
        if (const std::optional<unsigned char> control = ControlEscape(letter)) {
            AddByte(*control, start);
            return true;
        }
        Record(ForeignEscapeAt(cursor_.Text(), start, true), pattern_);
        AddByte(letter, start);
        return true;
    }

    bool OpenGroup() {
        const std::size_t start = cursor_.Position();
        cursor_.Skip(1);
        if (++groupCount_ > kMaxGroups) Refuse(PatternFault::TooManyGroups, start);
        OpenFrame(start, groupCount_);
        return true;
    }

    void OpenFrame(std::size_t position, int number) {
        Frame frame;
        frame.flagsAtOpen = flags_;
        frame.position = position;
        frame.number = number;
        frame.alternatives.front().items.reserve(kReservedGroupItems);
        frames_.push_back(std::move(frame));
        last_ = LastItem::Nothing;
    }

    bool CloseGroup() {
        const std::size_t start = cursor_.Position();
        cursor_.Skip(1);
        if (frames_.size() == 1) {
            Refuse(PatternFault::UnopenedGroup, start);
            last_ = LastItem::Skipped;
            return true;
        }
        CloseFrame();
        return true;
    }

    // The innermost open group becomes an item of the one around it. Flags set inside a
    // group end with it.
    void CloseFrame() {
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        flags_ = frame.flagsAtOpen;
        Item& item = Add(ItemKind::Group, frame.position, LastItem::Repeatable);
        item.group = frame.number;
        item.alternatives = std::move(frame.alternatives);
    }

    // "(?" followed by flag letters, an optional minus and more letters, and ")". Comments
    // were skipped before; every other "(?" form is refused and read on as a group.
    bool ParseFlagGroup() {
        const std::size_t start = cursor_.Position();
        cursor_.Skip(2);
        PatternFlags flags = flags_;
        bool value = true;
        for (;;) {
            const int c = cursor_.Peek();
            if (c < 0) {
                Refuse(PatternFault::UnclosedFlags, start);
                return false;
            }
            const std::size_t at = cursor_.Position();
            cursor_.Skip(1);
            if (c == ')') break;
            if (c == '-') {
                if (!value) Refuse(PatternFault::RepeatedMinus, at);
                value = false;
                continue;
            }
            switch (c | 0x20) {
            case 'i': flags.caseless = value; break;
            case 'r': flags.cyrillicRanges = value; break;
            case 's': flags.dotAll = value; break;
            case 'g': flags.greedy = value; break;
            case 'm': flags.multiLine = value; break;
            case 'x': flags.extended = value; break;
            default:
                switch (ClassifyNonFlag(c, start, at)) {
                case PatternFault::UnclosedComment:
                    Refuse(PatternFault::UnclosedComment, start);
                    return false;
                case PatternFault::UnsupportedGroup:
                    Refuse(PatternFault::UnsupportedGroup, start);
                    OpenFrame(start, 0);
                    return true;
                default:
                    Refuse(PatternFault::UnknownFlag, at);
                    break;
                }
            }
        }
        flags_ = flags;
        last_ = LastItem::Nothing;
        return true;
    }

    // Which fault a character that is no flag letter makes of a "(?" group.
    static PatternFault ClassifyNonFlag(int c, std::size_t start, std::size_t at) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (at == start + 2) {
            // An unclosed comment is only seen here: SkipIgnored leaves it.
            if (c == '#') return PatternFault::UnclosedComment;
            // (?: (?= (?! (?< (?> (?| (?( (?' (?P<name> (?R) (?1) (?C): kinds of group of other languages
            if ((!letter && c != ' ') || c == 'P' || c == 'R' || c == 'C') return PatternFault::UnsupportedGroup;
        }
        if (c == ':') return PatternFault::UnsupportedGroup;  // (?i:...)
        return PatternFault::UnknownFlag;
    }

    // The quantifier read from `start` to the cursor; `ordered`: its counts are in order.
    bool ParseQuantifier(const Counts& counts, std::size_t start, bool ordered) {
        SkipIgnored();
        bool lazy = !flags_.greedy;
        if (cursor_.Peek() == '?') {
            cursor_.Skip(1);
            lazy = true;
        }
        if (last_ == LastItem::Skipped) return true;
        if (last_ != LastItem::Repeatable) {
            Refuse(last_ == LastItem::Assertion    ? PatternFault::RepeatedAssertion
                   : last_ == LastItem::Quantified ? PatternFault::RepeatedQuantifier
                                                   : PatternFault::NothingToRepeat,
                   start);
            return true;
        }
        if (!ordered) {
            Refuse(PatternFault::BadRepeatCount, start);
            return true;
        }
        Repeat& repeat = CurrentItems().back().repeat;
        repeat.minimum = counts.minimum;
        repeat.maximum = counts.unbounded ? counts.minimum : counts.maximum;
        repeat.unbounded = counts.unbounded;
        repeat.lazy = lazy;
        last_ = LastItem::Quantified;
        return true;
    }

    // Reads {n}, {n,} or {n,m} at the cursor and moves past it; nothing, the cursor left on the
    // brace, when the text there is not a quantifier (then the brace is a literal). `ordered`
    // is false when m lies below n.
    std::optional<Counts> ReadBraces(bool& ordered) {
        const std::string_view text = cursor_.Text();
        std::size_t at = cursor_.Position() + 1;
        Counts counts;
        if (!ReadCount(text, at, counts.minimum)) return std::nullopt;
        counts.maximum = counts.minimum;
        if (at < text.size() && text[at] == ',') {
            ++at;
            if (at < text.size() && text[at] == '}') {
                counts.unbounded = true;
            } else if (!ReadCount(text, at, counts.maximum)) {
                return std::nullopt;
            }
        }
        if (at >= text.size() || text[at] != '}') return std::nullopt;
        cursor_.MoveTo(at + 1);
        ordered = counts.unbounded || counts.minimum <= counts.maximum;
        return counts;
    }

    // Counts beyond the ceiling are read as the ceiling: no text is that long.
    static bool ReadCount(std::string_view text, std::size_t& at, std::uint64_t& count) {
        const std::size_t start = at;
        count = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            const auto digit = static_cast<std::uint64_t>(text[at] - '0');
            count = count > (Repeat::kCountCeiling - digit) / 10 ? Repeat::kCountCeiling : count * 10 + digit;
        }
        return at > start;
    }

    PatternCursor cursor_;
    Pattern pattern_;
    std::vector<Frame> frames_;
    PatternFlags flags_;
    LastItem last_ = LastItem::Nothing;
    int groupCount_ = 0;
    std::vector<std::pair<int, std::size_t>> backReferences_;  // group, position
    std::size_t lastSlash_ = 0;  // of the last "/" read as a literal byte
};

}  // namespace

Pattern ParsePattern(std::string_view configured) { return Parser(configured).Run(); }

}  // namespace qs::pattern
