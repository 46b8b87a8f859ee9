#pragma once
// A disk that runs full, for the download's failure paths.

#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

namespace sk::test {

// A 1 MiB disk for the data directory: a real tmpfs where this process may mount one, else a
// 1 MiB bound on each file the process writes, which fails writes the same way.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& path)
        : path_(path)
    {
        std::filesystem::create_directories(path);
        mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=1m") == 0;
        if (mounted_) return;
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = kBytes;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallDisk()
    {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    const char* kind() const { return mounted_ ? "tmpfs" : "file size limit"; }

    // Leaves no room at all: fills the tmpfs, or bounds every file to nothing.
    void fill()
    {
        if (!mounted_) {
            rlimit none = saved_;
            none.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &none);
            return;
        }
        std::FILE* filler = std::fopen((path_ + "/filler").c_str(), "wb");
        const std::string block(4096, 'f');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size()) { }
        if (filler) std::fclose(filler);
    }

    static constexpr size_t kBytes = 1u << 20;

private:
    std::string path_;
    bool mounted_ = false;
    rlimit saved_ {};
    void (*previousHandler_)(int) = SIG_DFL;
};

} // namespace sk::test
