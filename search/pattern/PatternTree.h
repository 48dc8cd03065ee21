// The one model of a configured pattern: alternatives made of items, as the parser reads them
// from the configuration's pattern language, with the flags in force already applied to each
// item (the dot's meaning, ^ and $ under m, greedy or lazy), every refusal with its place, and
// what it reads as plain characters that other pattern languages read as syntax.
// Everything else is derived from it: the PCRE2 text (Pcre2Text.h), the work bound
// (WorkBound.h), the required literals (RequiredLiteral.h), the program our matchers run
// (Program.h) and the checker's findings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "search/pattern/ByteSet.h"
#include "search/pattern/CharacterTables.h"
#include "search/pattern/PatternFault.h"

namespace qs::pattern {

enum class ItemKind {
    Bytes,            // one byte of a set: a literal, the dot, a bracket expression, \d and the like
    Group,            // a capturing group
    BackReference,    // \1 to \9
    TextStart,        // ^ (m off) and \A
    TextEnd,          // $ (m off) and \Z: the very end
    LineStart,        // ^ under m: the start, after LF, after a CR not followed by LF
    LineEnd,          // $ under m: the end, before CR, before an LF not preceded by CR
    WordBoundary,     // \b
    NotWordBoundary,  // \B
};

// The class escapes \d \D \w \W \s \S, one bit each, as members of a byte item.
enum ClassEscape : std::uint8_t {
    kDigit = 1, kNotDigit = 2, kWord = 4, kNotWord = 8, kSpace = 16, kNotSpace = 32,
};

// How often an item repeats. Counts beyond kCountCeiling are read as kCountCeiling, far
// beyond the length of any text.
struct Repeat {
    static constexpr std::uint64_t kCountCeiling = std::uint64_t{1} << 62;

    std::uint64_t minimum = 1;
    std::uint64_t maximum = 1;
    bool unbounded = false;
    bool lazy = false;  // never changes whether a match exists, only which one is found first

    bool Once() const { return minimum == 1 && maximum == 1 && !unbounded; }
    // More than one count of repeats is possible: backtracking can try each.
    bool Variable() const { return unbounded || maximum != minimum; }
};

struct Alternative;

// What every analysis of an item needs, worked out once when the parse ends
// (AnnotateFacts): for one copy of the item, and for the item with its repeat as parsed.
struct ItemFacts {
    static constexpr std::uint64_t kNoLongest = ~std::uint64_t{0};

    bool takesByte = true;           // not an assertion (see TakesNoByte)
    std::uint64_t shortestCopy = 1;  // the fewest bytes one copy matches (a back-reference: 0)
    std::uint64_t longestCopy = 1;   // the most; kNoLongest without an end (a back-reference)
    std::uint64_t shortest = 1;      // the fewest with the repeat
    std::uint64_t longest = 1;       // the most with the repeat; kNoLongest without an end
    bool holdsReference = false;     // a back-reference, or a group one names, stands in it
    // Bytes: the bytes one copy matches, with the classes, the other case of each byte
    // written where the item ignores case (the platform's case pairs), and the negation.
    ByteSet bytes;
};

struct Item {
    ItemKind kind = ItemKind::Bytes;
    std::size_t position = 0;  // where it begins in the configured pattern
    bool caseless = false;     // (?i) in force: Bytes and BackReference compare letters in either case

    // Bytes: the bytes and ranges written, the class escapes among the members, and whether
    // the set is negated ([^...]); the dot with s off is the negated set of CR and LF.
    ByteSet members;
    std::uint8_t escapes = 0;
    bool negated = false;

    int group = 0;                          // Group: its number; BackReference: the group it repeats
    std::vector<Alternative> alternatives;  // Group
    Repeat repeat;
    ItemFacts facts;
};

struct Alternative {
    std::vector<Item> items;
    // Written like an earlier alternative of the same group (the same items, each with the
    // same bytes, counts, flags and group numbers), which is tried first: this one could only
    // fail the same way. Set with the facts.
    bool repeatsEarlier = false;
};

// Something this language reads as plain characters that other pattern languages read as
// syntax, so that whoever wrote it most likely meant the other meaning. Recorded wherever the
// parser reads it, outside comments.
struct ForeignSyntax {
    enum class Kind {
        LetterEscape,   // a backslash before a letter of no meaning here: \p{L}, \u00e9, \h, \Q
        PosixClass,     // [:digit:], inside a bracket expression or as one
        EscapedBraces,  // \{5\}: a repeat as older tools write it, here the braces themselves
        Slashes,        // /.../ around the whole pattern, maybe with flag letters after it
    };
    Kind kind = Kind::LetterEscape;
    std::size_t position = 0;  // where it begins in the configured pattern
    std::string written;       // as written: "\p{L}", "\u00e9", "[:digit:]", "\{5\}", "/^\d{5}$/i"
    // What it names: the class after \p or \P ("L"), the hexadecimal digits after \u ("00e9"),
    // the POSIX class ("digit"), the counts between the braces ("5", "2,4"), the pattern
    // between the slashes ("^\d{5}$"). Empty where it names nothing.
    std::string name;
    bool inBrackets = false;  // PosixClass: a member of a bracket expression
};

struct Pattern {
    std::vector<Alternative> alternatives;  // the top level
    std::vector<PatternRefusal> refusals;   // in the order of their positions; empty: accepted
    std::vector<ForeignSyntax> foreignSyntax;  // in the order of their positions
    int groupCount = 0;
    bool hasBackReferences = false;
    std::vector<int> referencedGroups;  // the groups some back-reference names, in the order first named
    bool ignoresCase = false;  // some item compares letters in either case
    // Where some item ignores case: the character tables with the platform's letter case,
    // built once for the parse's facts and the search's PCRE2 patterns; shared, so that the
    // pattern moves and copies as cheaply as one without them.
    std::shared_ptr<const CharacterTables> caseTables;

    bool Accepted() const { return refusals.empty(); }
};

// Whether an item of that kind takes no byte of the text: the assertions (^ $ \A \Z \b \B),
// which only look at the bytes on either side of a position. Inline: every reader of the tree
// asks it of every item.
constexpr bool TakesNoByte(ItemKind kind) {
    switch (kind) {
    case ItemKind::TextStart:
    case ItemKind::TextEnd:
    case ItemKind::LineStart:
    case ItemKind::LineEnd:
    case ItemKind::WordBoundary:
    case ItemKind::NotWordBoundary:
        return true;
    case ItemKind::Bytes:
    case ItemKind::Group:
    case ItemKind::BackReference:
        break;
    }
    return false;
}

// Whether every match must start at the text's first byte: each alternative reaches \A (or
// a group that does) before any item that takes a byte.
bool AnchoredAtTextStart(const std::vector<Alternative>& alternatives);

// Fills every item's facts, the innermost first, and marks the alternatives that repeat an
// earlier one; `referenced`: the groups back-references name; `tables`: the classes, and
// letter case where the pattern ignores it somewhere.
void AnnotateFacts(std::vector<Alternative>& alternatives, const std::vector<int>& referenced,
                   const CharacterTables& tables);

// The fewest bytes one copy of an item matches (a back-reference may match nothing), whatever
// its repeat: also of a copy whose repeat the reader changed.
inline std::uint64_t MinimumCopyLength(const Item& item) { return item.facts.shortestCopy; }

// A repeat of something repeated, R{a,b} repeated {c,d}, as one repeat of R: the counts of
// R it takes are those of n R{a,b} for n from c to d, which make one run of counts, c*a to
// d*b, wherever no count falls between two n (a{3} taken once or twice is a{3} or a{6},
// not one repeat). False where they do not; `merged` is then left as it was.
bool NestedRepeatAsOne(const Repeat& outer, const Repeat& inner, Repeat& merged);

}  // namespace qs::pattern
