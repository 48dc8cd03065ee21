// The plug-in's answers in words, the same in the checker and the test host: why a menu item is
// disabled or a pick refused, and a shortcut's code.
#pragma once
#include <cstdint>
#include <string>

#include "search/ItemVerdict.h"

namespace qs::cli {

// Where an entry's pattern was written: "fr_REGEXP", "SEARCH_ISBN", "Quickseek.ini".
struct PatternOrigin {
    std::string key;
    std::string section;
    std::string file;
};

// Why the verdict refuses the selection, in the configuration's code page (the selection and
// the pattern appear as they are); empty when it does not.
std::string RefusalText(const ItemVerdict& verdict, const std::string& pattern, const PatternOrigin& origin);

// The code handed to the host for a shortcut: "0x4079".
std::string ShortcutCodeText(std::uint16_t code);

}  // namespace qs::cli
