// The copies live in a folder of the system's temporary folder named after this process and
// a counter, and go with the object that made them.
#include "tools/check/ReadingCopies.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/PluginLocation.h"
#include "platform/ModulePath.h"

namespace qs::check {

namespace {

namespace fs = std::filesystem;

// Text in every ANSI code page, as the mark is: no header, no "=", no comment, no space.
constexpr char NoMark[] = "\xEF\xBB\xBE";

bool Copy(const std::string& from, const std::string& to, bool replaceMark) {
    std::ifstream in(fs::u8path(from), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    if (replaceMark) bytes.replace(0, 3, NoMark, 3);
    std::ofstream out(fs::u8path(to), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string UniqueName() {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return "quickseek-check-" + std::to_string(static_cast<unsigned long long>(now)) + "-" + std::to_string(counter++);
}

}  // namespace

ReadingCopies::~ReadingCopies() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(fs::u8path(folder_), ignored);
}

bool ReadingCopies::Make(CheckContext& context) {
    bool marked = false;
    for (const FileContext& file : context.files) marked = marked || (file.exists && file.scan.ignoredMark == IgnoredMark::Utf8);
    if (!marked || !folder_.empty()) return false;
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error) / UniqueName();
    if (error || !fs::create_directories(folder, error)) return false;
    folder_ = folder.u8string();
    std::vector<std::string> paths;
    for (const FileContext& file : context.files) {
        const std::string copy = JoinPath(folder_, file.name, PathSeparator());
        if (file.exists && !Copy(file.path, copy, file.scan.ignoredMark == IgnoredMark::Utf8)) return false;
        paths.push_back(copy);
    }
    context.folder = folder_;
    for (std::size_t i = 0; i < paths.size(); ++i) context.files[i].path = paths[i];
    return true;
}

}  // namespace qs::check
