// The level-pack archive: unpacked into a storage folder with the shipped limits, and
// nothing may appear outside that folder (no file, no link) whatever the archive holds.
#include "fuzz/FuzzScratch.h"
#include "online/PackCheck.h"
#include "online/PackageUnzip.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Deep below the scratch folder, so an escape of several levels still lands where it is seen.
    const std::string root = fuzz::scratchDir() + "unzip/";
    const std::string storage = root + "1/2/3/4/5/6/7/storage/";
    const std::string archive = root + "archive.zip";
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(storage, ec);
    fuzz::writeFile(archive, data, size);

    const std::atomic<bool> cancel = false;
    if (unpackPackage(archive, storage, UnpackLimits {}, cancel)) {
        std::string why;
        (void)verifyPack(storage, why);
    }
    for (fs::recursive_directory_iterator it(fuzz::scratchDir(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string path = it->path().string();
        const bool inside
            = path.rfind(storage, 0) == 0 || storage.rfind(path + "/", 0) == 0 || path == archive;
        if (!inside || fs::is_symlink(it->symlink_status())) std::abort();
    }
    return 0;
}
