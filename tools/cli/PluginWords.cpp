// The refusals and the shortcut code in words.
#include "tools/cli/PluginWords.h"

#include "config/Schema.h"
#include "text/Hex.h"

namespace qs::cli {

// The location text is built once for the two pattern cases and the no-match case: key
// "fr_REGEXP", pattern "\d+", section "SEARCH_ISBN" and file "Quickseek.ini" give "fr_REGEXP=\d+
// of [SEARCH_ISBN] (Quickseek.ini)".
std::string RefusalText(const ItemVerdict& verdict, const std::string& pattern, const PatternOrigin& origin) {
    const std::string where = origin.key + "=" + pattern + " of [" + origin.section + "] (" + origin.file + ")";
    switch (verdict.refusal) {
    case Refusal::None: return std::string();
    case Refusal::NothingSelected: return "nothing is selected";
    case Refusal::BeginsWithZeroByte: return "the selection begins with a zero byte, so the plug-in reads it as empty";
    case Refusal::OnlySpaces:
        return std::string("the selection holds only spaces, which ") + EntryKeyOf(&TCurrentEntry::Trim).field +
               " removes";
    case Refusal::PatternRefused:
        // The fault's position counts from zero and the message counts from one, so a fault at
        // position 0 is told as character 1; the code expects fault to hold a value whenever the
        // refusal is PatternRefused.
        return "the pattern " + where + " has an error at character " + std::to_string(verdict.fault->position + 1) +
               " (" + pattern::DescribePatternFault(verdict.fault->fault) + "), so it matches nothing";
    case Refusal::NoMatch: return "\"" + verdict.steps.query + "\" does not match the pattern " + where;
    case Refusal::SearchGaveUp:
        return "the pattern " + where + " needs more work than the plug-in allows to tell whether \"" +
               verdict.steps.query + "\" matches it, so the plug-in stopped searching and the selection does not "
               "pass; a shorter selection, or a pattern with fewer ways to match the same text (fewer groups named "
               "by back-references inside repeats, no repeat directly inside a repeat) lets the search finish";
    }
    // This is reached only for a refusal value that no case names, which then reads as no refusal,
    // like None.
    return std::string();
}

std::string ShortcutCodeText(std::uint16_t code) {
    std::string text = "0x";
    // The shifts 12, 8, 4 and 0 give four digits, most significant first, so a small code keeps
    // its leading zeros: 65 becomes "0x0041".
    for (int shift = 12; shift >= 0; shift -= 4) text += UpperHexDigit(code >> shift);
    return text;
}

}  // namespace qs::cli
