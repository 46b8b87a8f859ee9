// save-inspect --data-dir DIR --device-id ID [--file PATH]
// Prints every entry of a save file decoded: "logical key = text" for the keys the
// game writes for that device, "<digest> = text" for the others. The file itself is
// never touched: it is read from a private copy.

#include "engine/io/UserDefault.h"
#include "persistence/SaveInspector.h"
#include "tools/save-inspect/KnownSaveKeys.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string dataDir;
    std::optional<std::string> deviceID;
    std::string file;
};

int usage()
{
    std::fprintf(stderr,
        "usage: save-inspect --data-dir DIR --device-id ID [--file PATH]\n"
        "  --file PATH  the save file (default: DIR/UserDefault.xml)\n");
    return 2;
}

std::optional<Options> parseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--device-id") {
            options.deviceID = value;
        } else if (flag == "--file") {
            options.file = value;
        } else {
            return std::nullopt;
        }
    }
    if (!options.deviceID || (options.dataDir.empty() && options.file.empty())) return std::nullopt;
    // The engine store's file name in the writable directory.
    if (options.file.empty()) options.file = (fs::path(options.dataDir) / "UserDefault.xml").string();
    return options;
}

// The store moves an unreadable file aside; reading a copy keeps the user's file as it is.
std::optional<std::map<std::string, std::string>> readEntries(const std::string& file)
{
    std::string dir = (fs::temp_directory_path() / "save-inspect-XXXXXX").string();
    if (!mkdtemp(dir.data())) return std::nullopt;
    const fs::path copy = fs::path(dir) / "UserDefault.xml";
    std::error_code ec;
    std::optional<std::map<std::string, std::string>> entries;
    if (fs::copy_file(file, copy, ec)) {
        const sk::UserDefault store(copy.string());
        if (fs::exists(copy, ec)) entries = store.entries();
    }
    fs::remove_all(dir, ec);
    return entries;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parseArguments(argc, argv);
    if (!options) return usage();
    if (!fs::is_regular_file(options->file)) {
        std::fprintf(stderr, "save-inspect: no save file at %s\n", options->file.c_str());
        return 1;
    }
    const auto entries = readEntries(options->file);
    if (!entries) {
        std::fprintf(stderr, "save-inspect: %s is not a readable save file\n", options->file.c_str());
        return 1;
    }
    for (const InspectedEntry& entry : inspectSave(*entries, knownSaveKeys(*options->deviceID))) {
        std::printf("%s\n", formatInspectedEntry(entry).c_str());
    }
    return 0;
}
