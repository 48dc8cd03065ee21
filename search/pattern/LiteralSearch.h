// Whether a text contains a run of bytes, at the speed of the processor's vector compares.
#pragma once
#include <string>
#include <string_view>

namespace qs::pattern {

// True for an empty literal.
bool ContainsLiteral(std::string_view text, const std::string& literal);

}  // namespace qs::pattern
