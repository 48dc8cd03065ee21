// What a host running the DLL waits for, measured in a Windows program named Tidewire2.exe so
// that the library's imports bind to it (the six host functions are the test host's own).
// Each figure comes with its reference from the same run, and their samples are taken in turn,
// so that whatever else the machine does falls on both. Run by scripts/bench under Wine.
//
//   Tidewire2.exe load LIBRARY CYCLES [--no-init]
//       loads LIBRARY (any library with an Init), calls Init, unloads it, CYCLES times:
//       the first cycle, the others' median and mean, and the process's memory
//   Tidewire2.exe menu LIBRARY SAMPLES
//       the sub-menu of 20 entries with CTRLMENU on, as the host builds it (20 DefinirUnSousMenu
//       calls) with 1 KiB, 1 MiB and 16 MiB selected; beside it, the selection copied 20 times,
//       and copied 20 times into a new block each
//   Tidewire2.exe init LIBRARY SAMPLES
//       Init on a configuration of 500 entries; beside it, reading that file into memory once,
//       and reading each of its keys once through the system's profile functions
//
// menu and init copy LIBRARY (Quickseek.dll) into a temporary folder of their own, beside the
// configuration they write. Every line of output is one figure: a name, then its values;
// times are in microseconds, as "NAME median mean samples".
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchText.h"
#include "tools/host/HostState.h"
#include "tools/host/PluginLibrary.h"

namespace {

namespace fs = std::filesystem;

const char kUsage[] =
    "usage: Tidewire2.exe load LIBRARY CYCLES [--no-init]\n"
    "       Tidewire2.exe menu LIBRARY SAMPLES\n"
    "       Tidewire2.exe init LIBRARY SAMPLES\n";

// ---- Timing ----------------------------------------------------------------------------

double Seconds() {
    static const double frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return static_cast<double>(value.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / frequency;
}

struct Summary {
    double median = 0;
    double mean = 0;
    std::size_t samples = 0;
};

Summary Summarize(std::vector<double> seconds) {
    Summary summary;
    summary.samples = seconds.size();
    if (seconds.empty()) return summary;
    std::sort(seconds.begin(), seconds.end());
    const std::size_t middle = seconds.size() / 2;
    summary.median = seconds.size() % 2 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
    for (const double value : seconds) summary.mean += value;
    summary.mean /= static_cast<double>(seconds.size());
    return summary;
}

void Print(const std::string& name, const Summary& summary) {
    std::printf("%s %.1f %.1f %u\n", name.c_str(), summary.median * 1e6, summary.mean * 1e6,
                static_cast<unsigned>(summary.samples));
}

// One sample lasts at least this long: a short piece of work is repeated within it, so that
// the clock's resolution and the cost of reading it stay out of the figure.
constexpr double kShortestSampleSeconds = 0.01;

// A piece of work timed by repetition: after one call to warm it up, as many calls per sample
// as make the sample last kShortestSampleSeconds; each sample is the mean time of one call.
class RepeatedWork {
public:
    explicit RepeatedWork(std::function<void()> work) : work_(std::move(work)) {
        work_();
        const double start = Seconds();
        work_();
        const double once = std::max(Seconds() - start, 1e-9);
        calls_ = std::max(1L, static_cast<long>(std::ceil(kShortestSampleSeconds / once)));
    }
    double Sample() const {
        const double start = Seconds();
        for (long i = 0; i < calls_; ++i) work_();
        return (Seconds() - start) / static_cast<double>(calls_);
    }

private:
    std::function<void()> work_;
    long calls_ = 1;
};

// Samples of a figure and of its references, taken in turn.
std::vector<Summary> SampleInTurn(const std::vector<std::function<double()>>& figures, long samples) {
    std::vector<std::vector<double>> times(figures.size());
    for (long i = 0; i < samples; ++i) {
        for (std::size_t figure = 0; figure < figures.size(); ++figure) times[figure].push_back(figures[figure]());
    }
    std::vector<Summary> summaries;
    for (std::vector<double>& figureTimes : times) summaries.push_back(Summarize(std::move(figureTimes)));
    return summaries;
}

// Keeps a copy the compiler cannot see being read from being optimized away.
void KeepWritten(void* data) { asm volatile("" : : "r"(data) : "memory"); }

// ---- The plug-in in a folder of its own ---------------------------------------------------

// A temporary folder holding a copy of the library and the configuration beside it; removed
// at the end.
class PluginFolder {
public:
    PluginFolder(const fs::path& library, const std::string& configuration)
        : path_(fs::temp_directory_path() / ("quickseek-bench-" + std::to_string(GetCurrentProcessId()))) {
        fs::create_directories(path_);
        fs::copy_file(library, path_ / host::PluginLibrary::FileName(), fs::copy_options::overwrite_existing);
        std::ofstream(ConfigurationFile(), std::ios::binary) << configuration;
    }
    ~PluginFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    PluginFolder(const PluginFolder&) = delete;
    PluginFolder& operator=(const PluginFolder&) = delete;

    fs::path ConfigurationFile() const { return path_ / "Quickseek.ini"; }
    // Another time in the past for the configuration, so that no reader can take what it
    // parsed before: every Init reads the file as at the host's start.
    void TouchConfiguration() {
        const fs::path file = ConfigurationFile();
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(1));
    }
    std::unique_ptr<host::PluginLibrary> Load() const {
        std::string error;
        std::unique_ptr<host::PluginLibrary> library = host::PluginLibrary::Load(path_.string(), &error);
        if (!library) throw std::runtime_error(error);
        if (library->Exports().Init == nullptr || library->Exports().DefinirUnSousMenu == nullptr)
            throw std::runtime_error(library->Path() + " lacks the plug-in's exports");
        return library;
    }

private:
    fs::path path_;
};

// ---- load --------------------------------------------------------------------------------

using InitFunction = void(__stdcall*)(std::int32_t, std::int32_t);

struct Memory {
    double workingSetKiB;
    double privateKiB;
};

// Committed private memory as the process's own address space shows it, region by region.
// (Under Wine on an emulated CPU the process's counters also hold the emulator's memory.)
double CommittedPrivateKiB() {
    double total = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* address = nullptr;
         VirtualQuery(address, &region, sizeof region) == sizeof region && region.RegionSize != 0;) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += static_cast<double>(region.RegionSize);
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= address) break;
        address = next;
    }
    return total / 1024.0;
}

Memory ProcessMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return {static_cast<double>(counters.WorkingSetSize) / 1024.0, CommittedPrivateKiB()};
}

// Load, Init, unload; false when the library does not load or has no Init.
bool Cycle(const char* path, bool callInit, Memory* loaded) {
    HMODULE module = LoadLibraryA(path);
    if (module == nullptr) return false;
    const auto init = reinterpret_cast<InitFunction>(reinterpret_cast<void*>(GetProcAddress(module, "Init")));
    if (init != nullptr && callInit) init(0, 0);
    if (loaded != nullptr) *loaded = ProcessMemory();
    FreeLibrary(module);
    host::Script().ClearCalls();
    return init != nullptr;
}

int LoadCommand(const char* path, long cycles, bool callInit) {
    // A desktop host has the user-interface and shell libraries loaded long before it loads
    // a plug-in; without them here, every cycle would load and unload them with the plug-in.
    LoadLibraryA("user32.dll");
    LoadLibraryA("shell32.dll");

    const Memory before = ProcessMemory();
    Memory loaded{};
    const double start = Seconds();
    if (!Cycle(path, callInit, &loaded)) {
        std::fprintf(stderr, "cannot load %s or find its Init (error %lu)\n", path, GetLastError());
        return 1;
    }
    const double first = Seconds() - start;
    std::vector<double> others;
    for (long i = 1; i < cycles; ++i) {
        const double cycleStart = Seconds();
        Cycle(path, callInit, nullptr);
        others.push_back(Seconds() - cycleStart);
    }
    const Memory after = ProcessMemory();

    std::printf("first_us %.1f\n", first * 1e6);
    Print("cycle_us", Summarize(others));
    std::printf("working_set_before_kib %.0f\nworking_set_loaded_kib %.0f\nworking_set_after_kib %.0f\n",
                before.workingSetKiB, loaded.workingSetKiB, after.workingSetKiB);
    std::printf("private_before_kib %.0f\nprivate_loaded_kib %.0f\nprivate_after_kib %.0f\n", before.privateKiB,
                loaded.privateKiB, after.privateKiB);
    return 0;
}

// ---- menu --------------------------------------------------------------------------------

constexpr int kMenuItems = 20;

// Patterns of the kinds the sample configuration uses: most entries have none or one that is
// anchored at both ends; a few look for something anywhere in the selection.
const char* const kMenuPatterns[] = {
    "",
    "^[^ \\t\\r\\n]+$",
    "^(97[89]-?)?([0-9]-?){9}[0-9Xx]$",
    "",
    "^\\d{5}$",
    "^[\\w.+-]+@[\\w-]+(\\.[\\w-]+)+$",
    "^(https?|ftp)://\\S+$",
    "\\b\\d{4}-\\d\\d-\\d\\d\\b",
    "",
    "^[A-Z]{2}\\d{2}[A-Z0-9 ]{11,30}$",
};

std::string TwentyEntries() {
    std::string text = "[OPTION]\r\nCTRLMENU=1\r\nTRIM=1\r\n\r\n";
    for (int i = 0; i < kMenuItems; ++i) {
        const char* pattern = kMenuPatterns[i % (sizeof kMenuPatterns / sizeof kMenuPatterns[0])];
        text += "[SEARCH_Entry" + std::to_string(i) + "]\r\nfr_TITLE=Entry " + std::to_string(i) +
                "\r\nfr_URL=https://example.org/?q=%1\r\n";
        if (*pattern) text += std::string("fr_REGEXP=") + pattern + "\r\n";
        text += "\r\n";
    }
    return text;
}

int MenuCommand(const fs::path& library, long samples) {
    PluginFolder folder(library, TwentyEntries());
    const std::unique_ptr<host::PluginLibrary> plugin = folder.Load();
    const host::PluginExports& exports = plugin->Exports();
    exports.Init(0, 0);

    host::Script().recordCalls = false;  // a host answers the plug-in; it keeps no record of it
    for (const std::size_t bytes : {std::size_t{1} << 10, std::size_t{1} << 20, std::size_t{16} << 20}) {
        host::Script().selection = qs_bench::Prose(bytes);
        const std::string& selection = *host::Script().selection;
        int enabledItems = 0;
        const RepeatedWork menu([&] {
            char caption[256];
            enabledItems = 0;
            for (int i = 0; i < kMenuItems; ++i) {
                QsBool enabled = QsFalse;
                QsBool visible = QsFalse;
                if (!exports.DefinirUnSousMenu(i, &enabled, &visible, 0, caption))
                    throw std::runtime_error("item " + std::to_string(i) + " of the menu is missing");
                enabledItems += enabled;
            }
        });
        std::string copy(bytes, '\0');
        const RepeatedWork copies([&] {
            for (int i = 0; i < kMenuItems; ++i) {
                std::memcpy(&copy[0], selection.data(), bytes);
                KeepWritten(&copy[0]);
            }
        });
        // A new block for each item's reading: what that would cost before anything is done
        // with the text (the pages of a large block come new from the system each time).
        const RepeatedWork fresh([&] {
            for (int i = 0; i < kMenuItems; ++i) {
                std::string block(bytes + 1, '\0');
                std::memcpy(&block[0], selection.data(), bytes);
                KeepWritten(&block[0]);
            }
        });
        const std::vector<Summary> summaries = SampleInTurn(
            {[&] { return menu.Sample(); }, [&] { return copies.Sample(); }, [&] { return fresh.Sample(); }}, samples);
        const std::string size = std::to_string(bytes);
        Print("menu_" + size, summaries[0]);
        Print("copies_" + size, summaries[1]);
        Print("fresh_" + size, summaries[2]);
        std::printf("enabled_%s %d\n", size.c_str(), enabledItems);
    }
    host::Script().selection.reset();
    return 0;
}

// ---- init --------------------------------------------------------------------------------

constexpr int kInitEntries = 500;

// 500 entries as people write them: French keys everywhere, English ones for some, options
// for a few, and a comment now and then.
std::string FiveHundredEntries() {
    std::string text = "; Search engines\r\n[OPTION]\r\nENCODE=1\r\nCTRLMENU=1\r\nSHORTCUT=Ctrl+F10\r\n\r\n";
    char section[512];
    for (int i = 0; i < kInitEntries; ++i) {
        std::snprintf(section, sizeof section,
                      "[SEARCH_Engine%03d]\r\nfr_TITLE=Moteur de recherche %d\r\nfr_URL=https://search%d.example.org/"
                      "find?lang=fr&q=%%1\r\n%s%sfr_REGEXP=^[^\\r\\n]{1,200}$\r\n\r\n",
                      i, i, i, i % 3 == 0 ? "en_TITLE=Search engine\r\nen_URL=https://example.org/en?q=%1\r\n" : "",
                      i % 10 == 0 ? "fr_ENCODE=2\r\nfr_TRIM=0\r\nfr_CLIPBOARD=0\r\n" : "");
        text += section;
    }
    return text;
}

// The menu the host would build has exactly the entries written: the last one and no more.
bool HasEveryEntry(const host::PluginExports& exports) {
    char caption[256];
    QsBool enabled = QsFalse;
    QsBool visible = QsFalse;
    return exports.DefinirUnSousMenu(kInitEntries - 1, &enabled, &visible, 0, caption) &&
           !exports.DefinirUnSousMenu(kInitEntries, &enabled, &visible, 0, caption);
}

// The file's bytes, read as any program reads a file.
std::string ReadWholeFile(const fs::path& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path.string());
    std::string content(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    const bool ok = content.empty() || ReadFile(file, &content[0], static_cast<DWORD>(content.size()), &read, nullptr);
    CloseHandle(file);
    if (!ok) throw std::runtime_error("cannot read " + path.string());
    content.resize(read);
    return content;
}

// Every (section, key) of a configuration file, in the order written.
std::vector<std::pair<std::string, std::string>> KeysOf(const std::string& configuration) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    std::size_t start = 0;
    while (start < configuration.size()) {
        std::size_t end = configuration.find('\n', start);
        if (end == std::string::npos) end = configuration.size();
        std::string line = configuration.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
        } else if (line.find('=') != std::string::npos) {
            keys.emplace_back(section, line.substr(0, line.find('=')));
        }
    }
    return keys;
}

int InitCommand(const fs::path& library, long samples) {
    PluginFolder folder(library, FiveHundredEntries());
    // No selection: the check of the entries reads none.
    host::Script().selection.reset();
    // Each sample is one start of the plug-in: loaded, Init timed, unloaded.
    const auto initOnce = [&] {
        const std::unique_ptr<host::PluginLibrary> plugin = folder.Load();
        folder.TouchConfiguration();
        const double start = Seconds();
        plugin->Exports().Init(0, 0);
        const double seconds = Seconds() - start;
        if (!HasEveryEntry(plugin->Exports()))
            throw std::runtime_error("Init did not read the " + std::to_string(kInitEntries) + " entries");
        host::Script().ClearCalls();
        return seconds;
    };
    initOnce();  // the first load brings the libraries the plug-in uses into the process
    const RepeatedWork read([&] {
        std::string content = ReadWholeFile(folder.ConfigurationFile());
        KeepWritten(&content[0]);
    });
    // What the system's profile functions cost alone: each key of the file read once, the
    // file changed before, as for Init. Init reads more than that: the key of the host's
    // language and its fallback for every field of every entry, and the options.
    const std::vector<std::pair<std::string, std::string>> keys = KeysOf(FiveHundredEntries());
    const std::string path = folder.ConfigurationFile().string();
    const auto everyKey = [&] {
        folder.TouchConfiguration();
        char value[1024];
        const double start = Seconds();
        for (const auto& [section, key] : keys)
            GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, sizeof value, path.c_str());
        return Seconds() - start;
    };
    const std::vector<Summary> summaries = SampleInTurn({initOnce, [&] { return read.Sample(); }, everyKey}, samples);
    Print("init_us", summaries[0]);
    Print("read_us", summaries[1]);
    Print("profile_us", summaries[2]);
    std::printf("configuration_keys %u\n", static_cast<unsigned>(keys.size()));
    std::printf("configuration_bytes %u\n", static_cast<unsigned>(fs::file_size(folder.ConfigurationFile())));
    return 0;
}

long Count(const char* text, long least) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return (*end == '\0' && value >= least) ? value : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "-h" || command == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        if (command == "load" && (argc == 4 || (argc == 5 && std::strcmp(argv[4], "--no-init") == 0)) &&
            Count(argv[3], 2) > 0)
            return LoadCommand(argv[2], Count(argv[3], 2), argc == 4);
        if (command == "menu" && argc == 4 && Count(argv[3], 1) > 0) return MenuCommand(argv[2], Count(argv[3], 1));
        if (command == "init" && argc == 4 && Count(argv[3], 1) > 0) return InitCommand(argv[2], Count(argv[3], 1));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fputs(kUsage, stderr);
    return 2;
}
