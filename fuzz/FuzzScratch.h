#pragma once
// What the fuzz targets share: a silenced log and a private folder for readers that take a
// file rather than text.

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// The readers' log lines would cost more than the reading: they go nowhere.
inline const bool quietLog = (sk::setLogSink([](std::string_view, std::string_view) {}), true);

// Made once per process below $TMPDIR (or /tmp); ends in "/".
inline const std::string& scratchDir()
{
    static const std::string dir = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/skylark-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern + "/";
    }();
    return dir;
}

inline void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

inline std::string_view text(const uint8_t* data, size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

// Writes `data` to `name` in the scratch folder, where FileUtils then finds it (the folder is
// its resource root and its writable folder).
inline void writeReadableFile(const std::string& name, const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        sk::FileUtils::shared().setResourceRoots({ scratchDir() });
        sk::FileUtils::shared().setWritablePath(scratchDir());
        return true;
    }();
    (void)ready;
    writeFile(scratchDir() + name, data, size);
}

} // namespace fuzz
