// Reading the host's current selection.
#include "search/SelectionReader.h"

#include "hostapi/DUnitExternal.h"
#include "text/ZeroByte.h"

namespace qs {

std::string ReadSelection(std::int32_t length, std::string storage) {
    const std::size_t size = static_cast<std::size_t>(length) + 1;
    // The host writes straight into the string's own storage, cleared first: one block of the
    // selection's size, where a separate buffer and a copy out of it took two, twice the
    // memory to touch for a large selection.
    // Swapped out, not assigned: assigning an empty string would keep the block.
    if (storage.capacity() / 2 > size) std::string().swap(storage);
    std::string text = std::move(storage);
    text.assign(size, '\0');
    // The host writes through this variable; the text is read from, and the block released
    // through, the plug-in's own string, whatever the host leaves in the variable.
    char* variable = &text[0];
    TexteSelectionne(0, &variable);
    return SelectionAsRead(std::move(text));
}

std::string SelectionAsRead(std::string written) {
    // The string keeps a zero after its last byte whatever was written into it, so the search
    // stops there at the latest.
    written.resize(FirstZeroByte(written.data(), written.size()));
    return written;
}

}  // namespace qs
