#include "desktop/ReplayStart.h"

#include "persistence/Md5.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// "relative/path md5\n" for every file below `root`, sorted by path.
std::string listing(const fs::path& root)
{
    std::error_code error;
    if (!fs::is_directory(root, error)) return "";
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::string text;
    for (const fs::path& file : files)
        text += fs::relative(file, root, error).generic_string() + " " + md5(readFile(file).value_or(""))
            + "\n";
    return text;
}

} // namespace

std::string contentHash(const std::string& dataDir)
{
    return md5("assets\n" + listing(SKYLARK_ASSET_DIR) + "pack\n" + listing(fs::path(dataDir) / "download"));
}

std::string saveFilePath(const std::string& dataDir)
{
    return (fs::path(dataDir) / "UserDefault.xml").string();
}

std::optional<std::string> readSave(const std::string& dataDir)
{
    return readFile(saveFilePath(dataDir));
}

bool writeSave(const std::string& dataDir, const std::optional<std::string>& save)
{
    if (!save) {
        std::error_code error;
        fs::remove(saveFilePath(dataDir), error);
        return !error;
    }
    std::ofstream out(saveFilePath(dataDir), std::ios::binary | std::ios::trunc);
    out << *save;
    out.close();
    return static_cast<bool>(out);
}

} // namespace desktop
