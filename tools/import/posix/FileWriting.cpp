// A new file is written with open(2) O_EXCL, so that it is never one another run is writing,
// and reaches the disk (fsync) before it replaces anything; rename(2) replaces the target in
// one step, and the folder is synced after it so that the rename itself survives a crash.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/import/FileBytes.h"

namespace qs::importer {

namespace {

WriteOutcome Failure(int error, const std::string& what) {
    if (error == EEXIST) return {WriteOutcome::Exists, {}};
    const bool denied = error == EACCES || error == EPERM || error == EROFS;
    return {denied ? WriteOutcome::Denied : WriteOutcome::Failed, what + ": " + std::strerror(error)};
}

}  // namespace

WriteOutcome WriteNewFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Failure(errno, "cannot create " + path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(path.c_str());
            return Failure(error, "cannot write " + path);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        return Failure(error, "cannot flush " + path + " to the disk");
    }
    return {WriteOutcome::Written, {}};
}

bool RenameOver(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = "cannot rename " + from + " to " + to + ": " + std::strerror(errno);
        return false;
    }
    const std::size_t slash = to.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

}  // namespace qs::importer
