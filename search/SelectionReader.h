// Reading the host's current selection.
#pragma once
#include <cstdint>
#include <string>

namespace qs {

// The selection's text, for a length above 0 that the host reported. The buffer handed to
// the host holds length + 1 bytes, is cleared first, and is read no further than its end;
// it becomes the returned text, cut at its first zero byte. The buffer is `storage`'s block
// where that holds the length, and is not more than twice its size; else a new one. Throws
// std::bad_alloc for a length memory cannot hold.
std::string ReadSelection(std::int32_t length, std::string storage = std::string());

// The text as the plug-in reads it from what the host wrote: up to the first zero byte.
std::string SelectionAsRead(std::string written);

}  // namespace qs
