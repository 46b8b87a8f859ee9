/*
 * Replaces a file's contents through a temporary neighbour. writeFileAtomically() stops at the
 * first step that fails, and failed() turns that step's errno into the message. Clean-up calls
 * such as close and unlink can change errno, so it is saved before them.
 */
#include "engine/io/detail/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace sk {
namespace {

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write() may take only part of the bytes; the rest goes round again, and an interrupted
        // call is repeated.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool syncDirectoryOf(const std::string& path)
{
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return synced;
}

bool failed(std::string& error, const char* step, int errorNumber)
{
    // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on chained string +.
    error = step;
    error += ": ";
    error += std::strerror(errorNumber);
    return false;
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error)
{
    // In the same folder as the target, because rename() cannot cross file systems.
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return failed(error, "open temp file", errno);

    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int savedErrno = errno;
    // close() can report a late write error, but an earlier failure keeps its own errno.
    if (::close(fd) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return failed(error, "write temp file", savedErrno);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ::unlink(temp.c_str());
        return failed(error, "rename", savedErrno);
    }
    // By now path holds the new contents; a failure here means that the rename may not survive a
    // power cut.
    if (!syncDirectoryOf(path)) return failed(error, "sync directory", errno);
    return true;
}

} // namespace sk
