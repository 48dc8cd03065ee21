// Reading a source whole, and replacing a configuration file in one step.
#include "tools/import/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace qs::importer {

namespace fs = std::filesystem;

std::string OneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return text;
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
