// Read from the pattern's tree as the filter reads it, so that an escape in a comment or a
// bracket expression's own "\w" member are told apart from the text around them.
#include "tools/check/AsciiClasses.h"

#include "search/pattern/PatternParser.h"
#include "tools/check/CodePageLetters.h"

namespace qs::check {

namespace {

using pattern::Item;
using pattern::ItemKind;

// Flags for the whole pattern that Walk only ever sets, so each note is written once however often
// its construct appears.
struct Found {
    bool word = false, notWord = false, boundary = false, lowerRange = false, upperRange = false;
};

// True only when every byte from first to last is a member of the set.
bool HoldsRange(const Item& item, char first, char last) {
    for (char c = first; c <= last; ++c)
        if (!item.members.Test(static_cast<unsigned char>(c))) return false;
    return true;
}

// A member from 0x80 up means the set already names some of the code page's own bytes.
bool HoldsByteBeyondAscii(const Item& item) {
    for (unsigned byte = 0x80; byte < 0x100; ++byte)
        if (item.members.Test(byte)) return true;
    return false;
}

// Recurses into groups, so a class inside (...) counts like one at the top level; item kinds other
// than boundaries, groups and byte sets add nothing.
void Walk(const std::vector<pattern::Alternative>& alternatives, Found& found) {
    for (const pattern::Alternative& alternative : alternatives) {
        for (const Item& item : alternative.items) {
            switch (item.kind) {
            case ItemKind::WordBoundary:
            case ItemKind::NotWordBoundary: found.boundary = true; break;
            case ItemKind::Group: Walk(item.alternatives, found); break;
            case ItemKind::Bytes:
                // The escapes mask records a \w or \W that helped build the set, such as one
                // written inside brackets.
                if (item.escapes & pattern::kWord) found.word = true;
                if (item.escapes & pattern::kNotWord) found.notWord = true;
                // [a-z] written for letters: a set of ASCII letters and nothing of the code page's own.
                if (!item.negated && item.escapes == 0 && !HoldsByteBeyondAscii(item)) {
                    if (HoldsRange(item, 'a', 'z')) found.lowerRange = true;
                    if (HoldsRange(item, 'A', 'Z')) found.upperRange = true;
                }
                break;
            default: break;
            }
        }
    }
}

}  // namespace

std::vector<std::string> AsciiOnlyClassNotes(const pattern::Pattern& parsed) {
    std::vector<std::string> notes;
    const std::string script = CodePageScript();
    // An empty script name ends the check here, with no notes, before the pattern is walked.
    if (script.empty()) return notes;
    Found found;
    Walk(parsed.alternatives, found);
    const LetterMembers letters = CodePageLetters();
    // The replacement bracket contents: digits, "_" and every letter of the code page, ready to go
    // between "[" and "]".
    const std::string wordMembers = "0-9_" + letters.all;
    const std::string never = "so it never matches a " + script + " letter, which this entry's language or title "
                              "is written in";
    if (found.word)
        notes.push_back("\\w stands for the ASCII letters, digits and \"_\" only, " + never + "; write [" +
                        wordMembers + "] in place of \\w");
    if (found.notWord)
        notes.push_back("\\W stands for anything but the ASCII letters, digits and \"_\", so it matches every " +
                        script + " letter too; write [^" + wordMembers + "] in place of \\W");
    if (found.boundary)
        notes.push_back("\\b and \\B look for the edge of a word of ASCII letters, digits and \"_\", so a " + script +
                        " word has no such edge; anchor the whole selection with ^ and $, or write [^" + wordMembers +
                        "] for the character beside the word");
    if (found.lowerRange || found.upperRange) {
        // Only [a-z] found gives "[a-z]" with letters.lower, only [A-Z] gives letters.upper, and
        // both give "[A-Za-z]" with letters.all.
        const std::string written = found.lowerRange && found.upperRange ? "[A-Za-z]" : found.lowerRange ? "[a-z]" : "[A-Z]";
        const std::string instead = found.lowerRange && found.upperRange ? letters.all
                                    : found.lowerRange                   ? letters.lower
                                                                         : letters.upper;
        // At most four notes come out, in a fixed order: \w, \W, boundaries, then letter ranges.
        notes.push_back(written + " holds the ASCII letters only, " + never + " (even under (?i)); write [" + instead +
                        "] to take both");
    }
    return notes;
}

}  // namespace qs::check
