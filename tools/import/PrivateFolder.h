// A folder of this run's own under the system's temporary folder, for copies of a browser's
// files that SQLite must open as files (a database with its write-ahead log), removed with
// everything in it when the object goes.
#pragma once
#include <string>

namespace qs::importer {

class PrivateFolder {
public:
    PrivateFolder();  // made at once; path() empty when it could not be, error() says why
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& path() const { return path_; }  // UTF-8, without a closing separator
    const std::string& error() const { return error_; }

private:
    std::string path_;
    std::string error_;
};

// Waits a moment without keeping a core busy.
void PauseMilliseconds(unsigned milliseconds);

}  // namespace qs::importer
