/*
 * Replaces files by way of a temporary one, and sets damaged files aside under a free name.
 * writeFileAtomically drives the helpers in a fixed order and stops at the first failure, which
 * failed() turns into the caller's message. The steps of a write are announced through step() to
 * the optional probe; keepAside does not use it.
 */
#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace sk {
namespace fs = std::filesystem;
namespace {

AtomicWriteProbe probe = nullptr;

void step(const char* name)
{
    if (probe) probe(name);
}

bool writeAll(int fd, std::string_view bytes)
{
    // One write may take only part of the bytes, so the view shrinks by n until it is empty. A
    // call interrupted by a signal is simply repeated. Empty input succeeds at once and gives an
    // empty file.
    while (!bytes.empty()) {
        step("write");
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool syncDirectoryOf(const std::string& path)
{
    std::string dir = fs::path(path).parent_path().string();
    // A bare name such as "save.dat" has no parent part; its directory is the current one.
    if (dir.empty()) dir = ".";
    step("sync directory");
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close may change errno, and the caller reports the value that fsync left.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return synced;
}

bool failed(std::string& error, const char* what, int errorNumber)
{
    // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on chained string +.
    error = what;
    error += ": ";
    error += std::strerror(errorNumber);
    return false;
}

// A stale temporary of any kind goes; remove_all never follows a link.
bool removeStale(const std::string& temp, std::string& error)
{
    std::error_code ec;
    if (fs::symlink_status(temp, ec).type() == fs::file_type::not_found) return true;
    step("remove stale");
    fs::remove_all(temp, ec);
    return !ec || failed(error, "remove stale temp file", ec.value());
}

bool isFree(const std::string& name)
{
    std::error_code ec;
    return fs::symlink_status(name, ec).type() == fs::file_type::not_found;
}

bool copyFile(const std::string& from, const std::string& to)
{
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::none, ec);
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error)
{
    // The temporary stands beside the target because rename cannot cross file systems.
    const std::string temp = path + ".tmp";
    if (!removeStale(temp, error)) return false;
    step("open");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return failed(error, "open temp file", errno);

    bool written = writeAll(fd, bytes);
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on incomplete contents.
    if (written) {
        step("sync");
        written = ::fsync(fd) == 0;
    }
    int savedErrno = errno;
    step("close");
    // The descriptor is closed even after a failed write, but a close error counts only when
    // everything before it succeeded, so the first cause is the one reported.
    if (::close(fd) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return failed(error, "write temp file", savedErrno);
    }
    step("rename");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ::unlink(temp.c_str());
        return failed(error, "rename", savedErrno);
    }
    if (!syncDirectoryOf(path)) return failed(error, "sync directory", errno);
    return true;
}

std::string keepAside(const std::string& path, std::string_view tag, bool keepOriginal)
{
    std::error_code ec;
    // The link itself is examined, so a symbolic link is not regular and takes the rename or copy
    // path below.
    const bool regular = fs::symlink_status(path, ec).type() == fs::file_type::regular;
    // With the tag "bad" this tries "x.bad", then "x.bad.1" up to "x.bad.999", and then gives up
    // with an empty result.
    for (int n = 0; n < 1000; ++n) {
        std::string name = path + "." + std::string(tag);
        if (n > 0) name += "." + std::to_string(n);
        if (regular) {
            // A hard link is made only under a free name, so nothing is ever replaced.
            if (::link(path.c_str(), name.c_str()) == 0) {
                if (!keepOriginal) ::unlink(path.c_str());
                return name;
            }
            // A taken name moves on to the next number; any other error falls through to a rename
            // or copy under this same name.
            if (errno == EEXIST) continue;
        }
        // No hard link possible (a directory, or a file system without links).
        if (!isFree(name)) continue;
        if (keepOriginal) return copyFile(path, name) ? name : std::string();
        fs::rename(path, name, ec);
        return ec ? std::string() : name;
    }
    return {};
}

void setAtomicWriteProbe(AtomicWriteProbe newProbe)
{
    probe = newProbe;
}

} // namespace sk
