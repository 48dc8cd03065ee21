// Firefox's search.json.mozlz4 reader on any bytes: the input as a whole file, or, when it
// begins with "{" or "[", as the JSON of the settings in a well-formed LZ4 frame, so that the
// JSON and the engines' reading are reached as often as the frame. Nothing may crash, leak or
// hang, and an error must leave no engines behind and stay on one line.
#include <lz4.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/import/Sources.h"

namespace {

std::string Framed(const std::string& json) {
    std::string block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(json.size()))), '\0');
    const int size = LZ4_compress_default(json.data(), block.data(), static_cast<int>(json.size()), static_cast<int>(block.size()));
    std::string file("mozLz40\0", 8);
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(json.size() >> shift & 0xff);
    return file + block.substr(0, static_cast<std::size_t>(size > 0 ? size : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = !bytes.empty() && (bytes[0] == '{' || bytes[0] == '[') ? Framed(bytes) : bytes;
    // No installation: the reader looks for it only where it is told, and finds none.
    const qs::importer::SourceFile read =
        qs::importer::ReadMozLz4("no-profile/search.json.mozlz4", file, {"no-such-firefox-installation"});
    if (!read.error.empty() && !read.engines.empty()) std::abort();
    if (read.error.find_first_of("\r\n") != std::string::npos) std::abort();
    return 0;
}
