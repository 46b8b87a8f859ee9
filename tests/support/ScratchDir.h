#pragma once
// A fresh directory for one test under the system temp dir, removed with everything in it.

#include <string>

namespace sk::test {

class ScratchDir {
public:
    // Throws std::runtime_error when no directory can be made.
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The directory itself, without a trailing "/".
    const std::string& root() const { return root_; }
    // Absolute path of `relative` inside the directory ("" gives the directory, ending with "/").
    std::string path(const std::string& relative = "") const;
    // Writes `content` to `relative`, making parent folders as needed; returns the full path.
    std::string writeFile(const std::string& relative, const std::string& content) const;

private:
    std::string root_;
};

// The whole content of a file, empty when it cannot be read.
std::string readText(const std::string& path);

} // namespace sk::test
