// imagewrite [--jpeg QUALITY] [--blur RX RY] [--wrap-y] IN.png OUT
// Writes OUT as PNG (default) or JPEG under exactly the given name; --wrap-y keeps a
// vertically tiling background seamless while blurring.
#include "tools/contentkit/Args.h"
#include "tools/contentkit/ImageFiles.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace contentkit;

int main(int argc, char** argv)
{
    int quality = 0;
    int radiusX = 0, radiusY = 0;
    bool wrapY = false;
    std::vector<std::string> positional;
    bool valid = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--jpeg" && i + 1 < argc)
            valid &= parseInt(argv[++i], quality);
        else if (arg == "--blur" && i + 2 < argc) {
            valid &= parseInt(argv[++i], radiusX);
            valid &= parseInt(argv[++i], radiusY);
        } else if (arg == "--wrap-y")
            wrapY = true;
        else
            positional.push_back(arg);
    }
    if (!valid || positional.size() != 2) {
        std::fprintf(stderr, "usage: imagewrite [--jpeg QUALITY] [--blur RX RY] [--wrap-y] IN.png OUT\n");
        return 2;
    }
    auto image = readPng(positional[0]);
    if (!image) {
        std::fprintf(stderr, "imagewrite: cannot read %s\n", positional[0].c_str());
        return 1;
    }
    if (radiusX > 0 || radiusY > 0) *image = blur(*image, radiusX, radiusY, wrapY);
    const bool ok = quality > 0 ? writeJpeg(positional[1], *image, quality) : writePng(positional[1], *image);
    if (!ok) {
        std::fprintf(stderr, "imagewrite: cannot write %s\n", positional[1].c_str());
        return 1;
    }
    return 0;
}
