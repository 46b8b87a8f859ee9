#pragma once
// A fresh writable directory for one test: created under the system temp dir, made
// the engine's writable path (so the save store lives in it) and removed afterwards.

#include <string>

namespace sk::test {

class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    // The directory, ending with "/".
    const std::string& path() const { return path_; }
    // Writes `content` to a file below the directory and returns its full path.
    std::string writeFile(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

} // namespace sk::test
