// The first bytes of a pattern, item by item until one must take a byte.
#include "search/pattern/FirstBytes.h"

namespace qs::pattern {

namespace {

bool AddAlternatives(const std::vector<Alternative>& alternatives, ByteSet& bytes);

// Adds the bytes the item can begin with; true when it can also take no byte.
bool AddItem(const Item& item, ByteSet& bytes) {
    if (item.facts.longest == 0) return true;
    bool empty = false;
    switch (item.kind) {
    case ItemKind::Bytes:
        bytes |= item.facts.bytes;
        break;
    case ItemKind::Group:
        empty = AddAlternatives(item.alternatives, bytes);
        break;
    default:  // a back-reference: the text of its group, whatever that was
        bytes.SetAll();
        empty = true;
        break;
    }
    return empty || item.repeat.minimum == 0;
}

// Adds the first bytes of each alternative; true when one of them can take no byte.
bool AddAlternatives(const std::vector<Alternative>& alternatives, ByteSet& bytes) {
    bool empty = alternatives.empty();
    for (const Alternative& alternative : alternatives) {
        bool all = true;
        for (const Item& item : alternative.items) {
            if (!AddItem(item, bytes)) {
                all = false;
                break;
            }
        }
        empty = empty || all;
    }
    return empty;
}

}  // namespace

StartBytes FirstBytes(const std::vector<Alternative>& alternatives) {
    StartBytes start;
    start.mayBeEmpty = AddAlternatives(alternatives, start.bytes);
    return start;
}

}  // namespace qs::pattern
