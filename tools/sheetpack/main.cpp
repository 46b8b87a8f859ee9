// sheetpack [--padding N] [--max N] [--no-pot] OUT_STEM FRAME_DIR
// Packs every FRAME_DIR/*.png (frame name = file name) into OUT_STEM.png and OUT_STEM.plist.
#include "tools/contentkit/Args.h"
#include "tools/contentkit/FrameListWriter.h"
#include "tools/contentkit/ImageFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace contentkit;

// Works in stages that each end the run on failure: read the arguments (exit code 2), load the
// frames, pack them, write both files (exit code 1). Packing comes before writing, so frames that
// do not fit leave existing output files as they were.
int main(int argc, char** argv)
{
    PackOptions options;
    std::vector<std::string> positional;
    bool valid = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A value flag at the very end has no value and falls through to the positionals: "out
        // frames --max" gives three of them, which ends in the usage text. A misspelt flag is
        // caught by the same count.
        if (arg == "--padding" && i + 1 < argc)
            valid &= parseInt(argv[++i], options.padding);
        else if (arg == "--max" && i + 1 < argc)
            valid &= parseInt(argv[++i], options.maxSide);
        else if (arg == "--no-pot")
            options.powerOfTwo = false;
        else
            positional.push_back(arg);
    }
    if (!valid || positional.size() != 2) {
        std::fprintf(stderr, "usage: sheetpack [--padding N] [--max N] [--no-pot] OUT_STEM FRAME_DIR\n");
        return 2;
    }
    const fs::path stem = positional[0];
    std::vector<SourceFrame> frames;
    std::error_code error;
    // With an error code a directory that cannot be opened gives an empty loop instead of an
    // exception; the check after the loop reports it.
    for (const auto& entry : fs::directory_iterator(positional[1], error)) {
        if (entry.path().extension() != ".png") continue;
        auto image = readPng(entry.path().string());
        if (!image) {
            std::fprintf(stderr, "sheetpack: cannot read %s\n", entry.path().c_str());
            return 1;
        }
        frames.push_back({ entry.path().filename().string(), std::move(*image) });
    }
    if (error || frames.empty()) {
        std::fprintf(stderr, "sheetpack: no frames in %s\n", positional[1].c_str());
        return 1;
    }
    const auto sheet = buildSheet(frames, options);
    if (!sheet) {
        std::fprintf(stderr, "sheetpack: frames do not fit into %d x %d\n", options.maxSide, options.maxSide);
        return 1;
    }
    // The frame list names its texture without a directory: for the stem "out/hero" it says
    // "hero.png", while both files are written into "out".
    const std::string texture = stem.filename().string() + ".png";
    if (!writePng(stem.string() + ".png", sheet->texture)
        || !writeText(stem.string() + ".plist", writeFrameList(texture, sheet->frames))) {
        std::fprintf(stderr, "sheetpack: cannot write %s\n", stem.c_str());
        return 1;
    }
    std::printf("%s: %zu frames, %d x %d\n", texture.c_str(), frames.size(), sheet->texture.width,
        sheet->texture.height);
    return 0;
}
