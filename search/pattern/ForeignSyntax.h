// What other pattern languages read as syntax and this one as plain characters, recognized at
// a place in the configured pattern's text. The parser asks where it reads such characters
// (never inside a comment) and records what is found on the tree (PatternTree.h).
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "search/pattern/PatternTree.h"

namespace qs::pattern {

// The escape whose backslash stands at `backslash`: a letter that other languages give a
// meaning (\p \u \h \Q and the like) with what follows it there (\p{L}, \u00e9), or, where
// `braces`, "\{" that begins a repeat as older tools write it (\{n\}, \{n,\}, \{n,m\}).
// Nothing for any other escape.
std::optional<ForeignSyntax> ForeignEscapeAt(std::string_view text, std::size_t backslash, bool braces);

// "[:name:]" at `at`, a POSIX class; `inBrackets`: as a member of a bracket expression.
std::optional<ForeignSyntax> PosixClassAt(std::string_view text, std::size_t at, bool inBrackets);

// The whole pattern between two slashes as programming languages write one, maybe with their
// flag letters after the second; `lastSlash`: the last "/" read as a literal byte.
std::optional<ForeignSyntax> SlashesAround(std::string_view text, std::size_t lastSlash);

// Adds what was found, if anything, to the pattern's record, which the parser sorts by place.
void Record(std::optional<ForeignSyntax> found, Pattern& pattern);

}  // namespace qs::pattern
