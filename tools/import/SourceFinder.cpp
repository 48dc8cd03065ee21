// A SOURCE into the files to read: the file itself, or the Web Data and search.json.mozlz4
// files of the profiles a folder or a browser holds, and of those its profiles.ini names.
#include "tools/import/SourceFinder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qs::importer {

namespace fs = std::filesystem;

namespace {

constexpr const char* BrowserNames[] = {"chrome",      "chrome-beta", "chrome-dev", "chrome-canary", "chromium",
                                        "edge",        "edge-beta",   "edge-dev",   "edge-canary",   "brave",
                                        "vivaldi",     "opera",       "opera-gx",   "yandex",        "firefox"};
constexpr const char* ProfileFiles[] = {"Web Data", "search.json.mozlz4"};

// The profile folders Firefox's profiles.ini names: Path= in each section, relative to the
// folder where IsRelative=1.
std::vector<fs::path> ProfilesOfIni(const fs::path& folder) {
    std::vector<fs::path> profiles;
    std::ifstream in(folder / "profiles.ini", std::ios::binary);
    if (!in) return profiles;
    std::string line, path;
    bool relative = false;
    const auto take = [&]() {
        if (!path.empty()) profiles.push_back((relative ? folder / fs::u8path(path) : fs::u8path(path)).lexically_normal());
        path.clear();
        relative = false;
    };
    // A profiles.ini is a few lines; a larger file is not one.
    for (int count = 0; count < 10000 && std::getline(in, line); ++count) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') take();
        else if (line.rfind("Path=", 0) == 0) path = line.substr(5);
        else if (line == "IsRelative=1") relative = true;
    }
    take();
    return profiles;
}

// The profile files in the folder and in its sub-folders, down to depth levels (a browser's
// folder holds its profiles; Firefox's on Windows its Profiles folder too), and in the
// profiles its profiles.ini names wherever they are.
void Collect(const fs::path& folder, int depth, std::vector<std::string>& files) {
    std::error_code error;
    for (const char* name : ProfileFiles) {
        const fs::path file = folder / name;
        if (fs::is_regular_file(file, error)) files.push_back(file.u8string());
    }
    if (depth == 0) return;
    // A profile folder is read as it is: a profiles.ini inside one names no further profiles.
    for (const fs::path& profile : ProfilesOfIni(folder)) Collect(profile, 0, files);
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->is_directory(kind) && !it->is_symlink(kind)) folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end());
    for (const fs::path& sub : folders) Collect(sub, depth - 1, files);
}

// A profile both in the folder and named by its profiles.ini is read once.
void Deduplicate(std::vector<std::string>& files) {
    std::vector<std::string> kept;
    std::vector<fs::path> seen;
    for (const std::string& file : files) {
        std::error_code error;
        fs::path canonical = fs::weakly_canonical(fs::u8path(file), error);
        if (error) canonical = fs::u8path(file);
        if (std::find(seen.begin(), seen.end(), canonical) != seen.end()) continue;
        seen.push_back(canonical);
        kept.push_back(file);
    }
    files = std::move(kept);
}

}  // namespace

bool IsBrowserName(const std::string& name) {
    return std::find_if(std::begin(BrowserNames), std::end(BrowserNames),
                        [&name](const char* known) { return name == known; }) != std::end(BrowserNames);
}

FoundFiles FindSourceFiles(const std::string& source) {
    FoundFiles found;
    std::error_code error;
    const fs::path path = fs::u8path(source);
    if (fs::is_regular_file(path, error)) {
        found.files.push_back(source);
        return found;
    }
    if (fs::is_directory(path, error)) {
        Collect(path, 2, found.files);
        Deduplicate(found.files);
        if (found.files.empty())
            found.error = "no Web Data or search.json.mozlz4 file in this folder or its profile folders";
        return found;
    }
    if (source == EveryBrowser) {
        for (const char* name : BrowserNames) {
            const FoundFiles browser = FindSourceFiles(name);
            for (const std::string& file : browser.files)
                if (std::find(found.files.begin(), found.files.end(), file) == found.files.end()) found.files.push_back(file);
        }
        if (found.files.empty()) found.error = "no browser profile found on this system";
        return found;
    }
    if (IsBrowserName(source)) {
        std::string looked;
        for (const std::string& folder : BrowserFolders(source)) {
            looked += (looked.empty() ? "" : ", ") + folder;
            if (fs::is_directory(fs::u8path(folder), error)) Collect(fs::u8path(folder), 2, found.files);
        }
        Deduplicate(found.files);
        if (found.files.empty()) found.error = "no " + source + " profile found (looked in " + looked + ")";
        return found;
    }
    std::string names;
    for (const char* name : BrowserNames) names += (names.empty() ? "" : ", ") + std::string(name);
    found.error = "no such file or folder, nor a browser's name (" + names + ", or " + EveryBrowser + " for every one)";
    return found;
}

}  // namespace qs::importer
