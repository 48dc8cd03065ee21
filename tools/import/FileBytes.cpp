// Reading a source whole, and replacing a configuration file in one step.
#include "tools/import/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace qs::importer {

namespace fs = std::filesystem;

std::string OneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        // C1 controls as UTF-8 (U+0080 to U+009F): some terminals take U+009B as an escape.
        const bool c1 = c == 0xC2 && at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xE0) == 0x80;
        if (c1) ++at;
        line += c < 0x20 || c == 0x7F || c1 ? ' ' : text[at];
    }
    return line;
}

bool ReadFileBytes(const std::string& path, std::uintmax_t limit, std::string& bytes, std::string& error) {
    std::error_code code;
    const fs::path name = fs::u8path(path);
    if (fs::is_directory(name, code)) {
        error = "a folder, not a file";
        return false;
    }
    const std::uintmax_t size = fs::file_size(name, code);
    if (code) {
        error = "cannot be read: " + code.message();
        return false;
    }
    if (size > limit) {
        error = "is " + std::to_string(size) + " bytes long, more than such a file ever holds";
        return false;
    }
    std::ifstream in(name, std::ios::binary);
    std::ostringstream content;
    if (!in || !(content << in.rdbuf())) {
        // An empty file reads nothing, which the stream counts as a failure.
        if (size == 0 && in) {
            bytes.clear();
            return true;
        }
        error = "cannot be read";
        return false;
    }
    bytes = content.str();
    return true;
}

WriteOutcome ReplaceFile(const std::string& path, const std::string& bytes) {
    // The exclusive creation makes the name this run's own; the random part only keeps two
    // runs from taking turns at the same names.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = path + ".quickseek-import-" + std::to_string(random() % 1000000000u) + ".tmp";
        WriteOutcome outcome = WriteNewFile(aside, bytes);
        if (outcome.kind == WriteOutcome::Exists) continue;
        if (outcome.kind != WriteOutcome::Written) return outcome;
        std::string error;
        if (!RenameOver(aside, path, error)) {
            std::error_code ignored;
            fs::remove(fs::u8path(aside), ignored);
            return {WriteOutcome::Failed, error};
        }
        return outcome;
    }
    return {WriteOutcome::Failed, "cannot find a free name beside " + path + " for the new file"};
}

}  // namespace qs::importer
