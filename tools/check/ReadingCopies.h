// Wine's profile reader honours the byte order mark of UTF-8, where Windows reads the mark's
// three bytes as text of line 1 (and so loses a header written there). Under Wine the check
// reads such a file from a copy in which the mark is no mark, so that its verdict is Windows'.
#pragma once
#include <string>

#include "tools/check/CheckContext.h"

namespace qs::check {

class ReadingCopies {
public:
    ReadingCopies() = default;
    ~ReadingCopies();  // removes the copies
    ReadingCopies(const ReadingCopies&) = delete;
    ReadingCopies& operator=(const ReadingCopies&) = delete;

    // When a file of the context begins with UTF-8's mark: copies both configuration files into
    // a temporary folder of their own, the mark's three bytes replaced by three that no reader
    // takes for a mark, and points the context at the copies. False when there is no such file,
    // or the copies cannot be made (the files are then read where they are).
    bool Make(CheckContext& context);

private:
    std::string folder_;
};

}  // namespace qs::check
