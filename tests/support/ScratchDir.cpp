/*
 * Makes, fills and removes a directory of the test's own, joining relative paths to the root that
 * mkdtemp creates.
 */
#include "tests/support/ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sk::test {

ScratchDir::ScratchDir()
{
    // mkdtemp writes the real name over the X's, so it needs a writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "skylark-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
}

ScratchDir::~ScratchDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string ScratchDir::path(const std::string& relative) const
{
    return (std::filesystem::path(root_) / relative).string();
}

std::string ScratchDir::writeFile(const std::string& relative, const std::string& content) const
{
    const std::filesystem::path file = path(relative);
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content is flushed before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace sk::test
