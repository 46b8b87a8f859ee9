// packzip OUTPUT.zip FOLDER NAME...
// Zips the files FOLDER/NAME under their NAMEs, in sorted order, with a fixed time stamp and
// no extra fields, so the same files give the same archive, and adds "pack.manifest" last:
// every file's size and SHA-256, which the game checks after unpacking. Symbolic links are
// refused.
#include "online/PackManifest.h"
#include "online/Sha256.h"

#include <minizip/zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool addEntry(zipFile zip, const std::string& name, const std::string& bytes)
{
    zip_fileinfo info {};
    info.tmz_date = { 0, 0, 0, 1, 0, 1980 }; // 1980-01-01 00:00, the earliest DOS time
    return zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 0)
        == ZIP_OK
        && zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size())) == ZIP_OK
        && zipCloseFileInZip(zip) == ZIP_OK;
}

// Adds FOLDER/NAME and lists it in `manifest`.
bool addFile(
    zipFile zip, const std::string& name, const fs::path& source, std::vector<PackManifestEntry>& manifest)
{
    std::error_code ec;
    if (name == kPackManifestName || fs::symlink_status(source, ec).type() != fs::file_type::regular)
        return false;
    std::ifstream in(source, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    manifest.push_back({ name, bytes.size(), sha256Hex(bytes) });
    return addEntry(zip, name, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: packzip OUTPUT.zip FOLDER NAME...\n");
        return 2;
    }
    const fs::path output = argv[1];
    const fs::path folder = argv[2];
    std::vector<std::string> names(argv + 3, argv + argc);
    std::sort(names.begin(), names.end());
    std::error_code ec;
    fs::create_directories(output.parent_path(), ec);
    zipFile zip = zipOpen64(output.c_str(), APPEND_STATUS_CREATE);
    if (!zip) {
        std::fprintf(stderr, "packzip: cannot create %s\n", output.c_str());
        return 1;
    }
    bool ok = true;
    std::vector<PackManifestEntry> manifest;
    for (const std::string& name : names) {
        if (!addFile(zip, name, folder / name, manifest)) {
            std::fprintf(stderr, "packzip: cannot add %s\n", name.c_str());
            ok = false;
            break;
        }
    }
    ok = ok && addEntry(zip, kPackManifestName, writePackManifest(manifest));
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    return ok ? 0 : 1;
}
