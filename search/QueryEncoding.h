// Text operations that turn a selection into the query part of a search address.
// All are pure functions on byte strings.
#pragma once
#include <string>


namespace qs {

// Removes the space characters (0x20 only) at both ends.
std::string TrimSpaces(std::string text);

// The bytes an address carries as they are: A-Z a-z 0-9 - . _
constexpr bool IsUrlSafe(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_';
}

// Keeps the URL-safe bytes, turns the space into "+" and every other byte into "%XX".
std::string UrlEncode(const std::string& text);

// Where an entry's URL takes the query: the first of these in the template.
inline constexpr char QueryPlaceholder[] = "%1";

// Puts text in place of the first "%1" of urlTemplate; without one the template is the address.
std::string InsertQuery(const std::string& urlTemplate, const std::string& text);

}  // namespace qs
