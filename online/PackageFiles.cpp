/*
 * Thin POSIX wrappers that judge the entry at the end of a path by itself, not by what a link
 * there points to. Failure shows in the return value, except in removeTree, which ignores it.
 */
#include "online/PackageFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace PackageFiles {

bool isRealDirectory(const std::string& path)
{
    struct stat info { };
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool makeDirectory(const std::string& path)
{
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    return errno == EEXIST && isRealDirectory(path);
}

FILE* openForWriting(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "wb");
    // When fdopen fails, the descriptor still belongs to this function.
    if (!file) ::close(fd);
    return file;
}

void removeTree(const std::string& path)
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

} // namespace PackageFiles
