#include "tests/support/TempDataDir.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace sk::test {

TempDataDir::TempDataDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "skylark-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
    UserDefault::purge();
    FileUtils::shared().setWritablePath(path_);
}

TempDataDir::~TempDataDir()
{
    UserDefault::purge();
    FileUtils::purge();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDataDir::writeFile(const std::string& name, const std::string& content) const
{
    const std::filesystem::path file = path_ + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

} // namespace sk::test
