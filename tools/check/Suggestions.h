// The fix for a mistake whose intent is plain: the real name nearest a misspelt one, the
// shortcut text this system understands for one written with other key names, the number a
// word written for an integer stands for.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/check/Wording.h"

namespace qs::check {

// The name among `known` nearest `written` (letter case ignored), when it is near enough to be
// a misspelling of it; none otherwise.
std::optional<std::string> NearestName(const std::string& written, const std::vector<std::string>& known);

struct ShortcutFix {
    std::string text;                // a shortcut text the plug-in parses, in the order written
    std::vector<std::string> notes;  // why each part changed: "Shift is written Maj", ...
};

// For a shortcut text that names no key: the same shortcut as the plug-in writes modifiers and
// as this system names keys; none when the intent is unclear.
std::optional<ShortcutFix> FixShortcut(const std::string& written);

// The integer a word stands for in a key of that use: "utf8" for an encoding mode is 2, "true"
// for a switch is 1; none when the word means nothing plain.
std::optional<int> IntegerForWord(IntegerUse use, const std::string& word);

}  // namespace qs::check
