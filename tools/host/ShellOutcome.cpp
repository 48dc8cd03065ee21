// The desktop's answers in words.
#include "tools/host/ShellOutcome.h"

namespace host {

namespace {

// ShellExecute's error codes (a result of 32 or less) in words.
const char* ShellErrorMeaning(const std::string& detail) {
    struct Meaning {
        const char* detail;
        const char* words;
    };
    // Matched on the whole detail text, so only details of the form "error N" listed here get
    // words; anything else, such as "exit status 3", gets none.
    static const Meaning meanings[] = {
        {"error 0", "out of memory"},
        {"error 2", "no such file"},
        {"error 3", "no such path"},
        {"error 5", "access denied"},
        {"error 8", "out of memory"},
        {"error 26", "a sharing violation"},
        {"error 27", "the program associated with the address is incomplete or invalid"},
        {"error 31", "no program is associated with this kind of address"},
        {"error 32", "a library was not found"},
    };
    for (const Meaning& meaning : meanings)
        if (detail == meaning.detail) return meaning.words;
    return nullptr;
}

}  // namespace

// Whether the call succeeded is not put into words here, only who took it and its answer: via "the
// Windows shell" with detail "error 2" gives "the Windows shell answered error 2: no such file",
// and a known result with no detail gives the taker's name alone.
std::string DescribeDelivery(const Delivery& delivery) {
    if (delivery.via.empty()) return "no program took it";
    if (!delivery.known) return delivery.via + " is still running";
    std::string words = delivery.via;
    if (!delivery.detail.empty()) {
        words += " answered " + delivery.detail;
        if (const char* meaning = ShellErrorMeaning(delivery.detail)) words += std::string(": ") + meaning;
    }
    return words;
}


}  // namespace host
