// mkdtemp(3) makes the folder with a name no other run has and mode 0700.
#include "tools/import/PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

namespace qs::importer {

// Takes TMPDIR when it is set and not empty, otherwise /tmp. mkdtemp rewrites the XXXXXX in place,
// so it is given a writable copy ending in NUL. On failure path_ stays empty and error_ holds the
// reason.
PrivateFolder::PrivateFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quickseek-import-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) path_ = name.data();
    else error_ = "cannot make a private folder " + pattern + ": " + std::strerror(errno);
}

// Removes the whole tree, but only if the folder was made; errors from the removal are ignored.
PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

// The split into seconds and nanoseconds works like this: 1500 gives 1 s and 500000000 ns.
// nanosleep writes the time still left back into wait, so a sleep cut short by a signal resumes
// with only the rest.
void PauseMilliseconds(unsigned milliseconds) {
    timespec wait{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

}  // namespace qs::importer
