/*
 * Captures and restores the starting point of a run: a hash of the content and the bytes of the
 * save file. The content hash is an md5 over text listings that pair each file's relative path
 * with the md5 of its contents, so a renamed file changes it as much as an edited one. The save
 * functions share one path, built by saveFilePath.
 */
#include "desktop/ReplayStart.h"

#include "engine/io/ArchiveSource.h"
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
    // None means the file could not be opened; an empty file gives an empty string instead.
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// "relative/path md5\n" for every file below `root`, sorted by path.
std::string listing(const fs::path& root)
{
    std::error_code error;
    // A folder that does not exist lists as nothing, so a data directory without a level pack can
    // still be hashed.
    if (!fs::is_directory(root, error)) return "";
    std::vector<std::string> names; // sorted as text, as an archive's names are
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error))
            names.push_back(fs::relative(it->path(), root, error).generic_string());
    }
    // Directory iteration has no fixed order, so without the sort the same files could hash
    // differently.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += name + " " + md5(readFile(root / name).value_or("")) + "\n";
    return text;
}

// The same listing for the files of an APK-shaped archive below "assets/".
std::string archiveListing(const std::string& archivePath)
{
    const sk::ArchiveSource archive(archivePath, "assets/");
    std::string text;
    for (const std::string& name : archive.names()) {
        const auto bytes = archive.read(name).value_or(std::vector<uint8_t> {});
        text += name + " " + md5(std::string(bytes.begin(), bytes.end())) + "\n";
    }
    return text;
}

} // namespace

std::string contentHash(const std::string& dataDir, const std::string& assetsArchive)
{
    const std::string assets
        = assetsArchive.empty() ? listing(SKYLARK_ASSET_DIR) : archiveListing(assetsArchive);
    // The labels keep the two listings apart. A file moved from the assets to the pack changes the
    // hash, because its line now comes after "pack" rather than before it.
    return md5("assets\n" + assets + "pack\n" + listing(fs::path(dataDir) / "download"));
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
        // Removing a file that is not there sets no error, so clearing an absent save counts as
        // success.
        fs::remove(saveFilePath(dataDir), error);
        return !error;
    }
    std::ofstream out(saveFilePath(dataDir), std::ios::binary | std::ios::trunc);
    out << *save;
    out.close();
    return static_cast<bool>(out);
}

} // namespace desktop
