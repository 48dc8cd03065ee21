// The shortcut's fix goes through the plug-in's own shortcut code: its modifier texts, the
// names this system's keyboard gives keys, and its parser as the judge of the result.
#include "tools/check/Suggestions.h"

#include <algorithm>

#include "shortcut/MyShortcut.h"
#include "text/AsciiCase.h"

namespace qs::check {

namespace {

// Levenshtein distance kept in a single row. Before the inner loop for letter i, row[j] is the
// cost of turning a's first i-1 letters into b's first j letters, and diagonal saves the old
// row[j-1] before it is overwritten. For example, "CTLR" against "CTRL" gives 2, one substitution
// for each swapped letter.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Only spaces and tabs are stripped. A blank text gives an empty string, which FixShortcut uses to
// spot a separator with nothing after it.
std::string Trim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::string();
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// Key names other programs and keyboards print, by the virtual-key code they stand for.
struct KnownKey {
    const char* name;  // upper case, without spaces
    unsigned virtualKey;
    const char* shownAs;  // the key, for the note
};
// Several spellings share one virtual-key code. The lookup compares upper-cased text with its
// spaces removed, so a written "Page Up" matches "PAGEUP".
const KnownKey KnownKeys[] = {
    {"HOME", 0x24, "Home"},       {"END", 0x23, "End"},           {"DEL", 0x2E, "Delete"},
    {"DELETE", 0x2E, "Delete"},   {"SUPPR", 0x2E, "Delete"},      {"ENTF", 0x2E, "Delete"},
    {"INS", 0x2D, "Insert"},      {"INSERT", 0x2D, "Insert"},     {"PAGEUP", 0x21, "Page Up"},
    {"PGUP", 0x21, "Page Up"},    {"PRIOR", 0x21, "Page Up"},     {"PAGEDOWN", 0x22, "Page Down"},
    {"PGDN", 0x22, "Page Down"},  {"PGDOWN", 0x22, "Page Down"},  {"NEXT", 0x22, "Page Down"},
    {"UP", 0x26, "Up"},           {"DOWN", 0x28, "Down"},         {"LEFT", 0x25, "Left"},
    {"RIGHT", 0x27, "Right"},     {"ESCAPE", 0x1B, "Escape"},     {"RETURN", 0x0D, "Return"},
    {"BACK", 0x08, "Backspace"},  {"BKSP", 0x08, "Backspace"},    {"SPACEBAR", 0x20, "Space"},
};

enum class Modifier { None, Shift, Ctrl, Alt };

// The word is upper-cased first, so "maj", "Maj" and "MAJ" all give Shift. A non-letter word such
// as "^" passes through upper-casing unchanged.
Modifier ModifierOf(const std::string& word) {
    const std::string upper = UpperAscii(word);
    if (upper == "SHIFT" || upper == "MAJ" || upper == "UMSCHALT") return Modifier::Shift;
    if (upper == "CTRL" || upper == "CONTROL" || upper == "CTL" || upper == "STRG" || upper == "^") return Modifier::Ctrl;
    if (upper == "ALT" || upper == "OPTION") return Modifier::Alt;
    return Modifier::None;
}

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

// An exact match, ignoring case, means nothing is misspelt, so the result is none. When two names
// are equally near, the earlier one is kept.
std::optional<std::string> NearestName(const std::string& written, const std::vector<std::string>& known) {
    const std::string upper = UpperAscii(written);
    std::optional<std::string> best;
    std::size_t bestDistance = 0;
    for (const std::string& name : known) {
        const std::size_t distance = EditDistance(upper, UpperAscii(name));
        if (distance == 0) return std::nullopt;
        if (!best || distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    // A name of four letters or more with two letters wrong, a shorter one with one.
    const std::size_t allowed = std::min<std::size_t>(2, std::max<std::size_t>(1, upper.size() / 4));
    if (!best || bestDistance > allowed) return std::nullopt;
    return best;
}

std::optional<ShortcutFix> FixShortcut(const std::string& written) {
    // "Ctrl+Shift+F", "Ctrl + Home", "Ctrl-Alt-Del": modifiers and a key, however separated.
    std::vector<std::string> parts;
    std::string part;
    for (char c : written) {
        // A '+' or '-' splits only once some text has gathered. So "Ctrl++" becomes ["Ctrl", "+"],
        // with the second '+' kept as the key.
        if ((c == '+' || c == '-') && !Trim(part).empty()) {
            parts.push_back(Trim(part));
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(Trim(part));
    // A trailing separator such as "Ctrl+" leaves an empty last part, so no key is named.
    if (parts.back().empty()) return std::nullopt;

    const ModifierTexts& texts = LoadedModifierTexts();
    ShortcutFix fix;
    // Every part before the last must be a modifier. One unknown word makes the intent unclear, so
    // the result is none.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        switch (ModifierOf(parts[i])) {
        case Modifier::Shift:
            fix.text += texts.ShiftPrefix;
            // The note drops the prefix's final "+". For example, a written "Shift" with a prefix
            // "Maj+" gives "Shift is written Maj". Ctrl and Alt get no note.
            if (!SameAsciiName(parts[i] + "+", texts.ShiftPrefix))
                fix.notes.push_back(parts[i] + " is written " + texts.ShiftPrefix.substr(0, texts.ShiftPrefix.size() - 1));
            break;
        case Modifier::Ctrl: fix.text += texts.CtrlPrefix; break;
        case Modifier::Alt: fix.text += texts.AltPrefix; break;
        case Modifier::None: return std::nullopt;
        }
    }
    const std::string& key = parts.back();
    // ParseShortcut returns 0 for text it does not understand. The key is tried as written, then
    // without spaces, and only then through KnownKeys.
    if (ParseShortcut(key) != 0) {
        fix.text += key;
    } else if (ParseShortcut(WithoutSpaces(key)) != 0) {
        fix.text += WithoutSpaces(key);
    } else {
        const std::string upper = UpperAscii(WithoutSpaces(key));
        const auto known = std::find_if(std::begin(KnownKeys), std::end(KnownKeys),
                                        [&](const KnownKey& candidate) { return upper == candidate.name; });
        if (known == std::end(KnownKeys)) return std::nullopt;
        // FormatShortcut of the bare virtual-key code yields this system keyboard's name for that
        // key. An empty name means the system has none, so no fix is offered.
        const std::string name = FormatShortcut(static_cast<TShortcutCode>(known->virtualKey));
        if (name.empty()) return std::nullopt;
        fix.text += name;
        fix.notes.push_back("this system names the " + std::string(known->shownAs) + " key " + name);
    }
    // The result is none when nothing changed or when the plug-in's parser still rejects the whole
    // rebuilt text.
    if (fix.text == written || ParseShortcut(fix.text) == 0) return std::nullopt;
    return fix;
}

// The word is trimmed and upper-cased before matching. "NO" and "OFF" give 0 for both encoding
// modes and switches. Number has no words, so it always falls through to none.
std::optional<int> IntegerForWord(IntegerUse use, const std::string& word) {
    const std::string upper = UpperAscii(Trim(word));
    switch (use) {
    case IntegerUse::EncodingMode:
        if (upper == "UTF8" || upper == "UTF-8" || upper == "UTF_8") return 2;
        if (upper == "URL" || upper == "ANSI" || upper == "PERCENT" || upper == "CP1252" || upper == "WINDOWS-1252" ||
            upper == "LATIN1")
            return 1;
        if (upper == "NONE" || upper == "NO" || upper == "OFF" || upper == "RAW") return 0;
        return std::nullopt;
    case IntegerUse::Switch:
        if (upper == "TRUE" || upper == "YES" || upper == "ON" || upper == "OUI" || upper == "VRAI") return 1;
        if (upper == "FALSE" || upper == "NO" || upper == "OFF" || upper == "NON" || upper == "FAUX") return 0;
        return std::nullopt;
    case IntegerUse::Number: break;
    }
    return std::nullopt;
}

}  // namespace qs::check
