/*
 * Brings rendered frames and image files into one form, tightly packed RGBA rows, and judges
 * whether two such pictures look alike. The comparison forgives detail that has moved by one pixel
 * but not detail that one picture lacks. When a pair fails, both pictures are written out for
 * inspection, with a map of their differences if their byte counts match.
 */
#include "tests/support/PictureCompare.h"

#include "engine/render/GlesRenderer.h"
#include "engine/render/PixelRenderer.h"
#include "engine/render/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

// Gives an empty picture for a null surface or another pixel format; differenceOf does not measure
// empty pictures.
Picture pictureOfSurface(SDL_Surface* surface)
{
    Picture picture;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return picture;
    picture.width = surface->w;
    picture.height = surface->h;
    const auto row = static_cast<size_t>(surface->w) * 4;
    picture.rgba.resize(row * static_cast<size_t>(surface->h));
    // Copied row by row because `pitch` may include padding: a row 3 pixels wide holds 12 bytes
    // but may take up 16.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(picture.rgba.data() + row * static_cast<size_t>(y),
            static_cast<const uint8_t*>(surface->pixels) + surface->pitch * y, row);
    return picture;
}

namespace {

bool save(const Picture& picture, const std::string& path)
{
    return sk::writePng(path, picture.width, picture.height, picture.rgba.data(), picture.width * 4);
}

} // namespace

// Copies the pixels, so the picture stays as it is when the renderer draws again.
Picture pictureOf(const sk::PixelRenderer& renderer)
{
    const sk::Size size = renderer.getOutputSize();
    const auto bytes = static_cast<size_t>(size.width * size.height * 4);
    return { static_cast<int>(size.width), static_cast<int>(size.height),
        std::vector<uint8_t>(renderer.pixels(), renderer.pixels() + bytes) };
}

Picture pictureOf(sk::GlesRenderer& renderer)
{
    const sk::Size size = renderer.getOutputSize();
    return { static_cast<int>(size.width), static_cast<int>(size.height), renderer.readFrame() };
}

Picture loadPicture(const std::string& path)
{
    SDL_Surface* decoded = IMG_Load(path.c_str());
    // A failed load or conversion leaves a null surface, which becomes an empty picture;
    // SDL_FreeSurface accepts null.
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    Picture picture = pictureOfSurface(rgba);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(decoded);
    return picture;
}

namespace {

// The largest difference of the four channels, alpha included: (10, 20, 30, 255) against (12, 15,
// 30, 255) gives 5.
int channelGap(const uint8_t* p, const uint8_t* q)
{
    int gap = 0;
    for (int c = 0; c < 4; ++c)
        gap = std::max(gap, std::abs(int(p[c]) - int(q[c])));
    return gap;
}

// The largest channel difference between a's pixel (x, y) and the closest of b's pixels around it.
int nearestGap(const Picture& a, const Picture& b, int x, int y)
{
    const uint8_t* p = a.rgba.data() + (size_t(y) * size_t(a.width) + size_t(x)) * 4;
    int best = 255;
    // The 3 x 3 window is cut at the edges, so a corner pixel looks at four. Both pictures are
    // indexed by a's width, so they must be of equal size.
    for (int ny = std::max(0, y - 1); ny <= std::min(a.height - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(a.width - 1, x + 1); ++nx)
            best = std::min(
                best, channelGap(p, b.rgba.data() + (size_t(ny) * size_t(a.width) + size_t(nx)) * 4));
    return best;
}

// An error of 5 on every pixel gives a mean square of 25 and about 34.2 dB; identical pictures
// give infinity. `count` must not be zero, which differenceOf ensures by turning empty pictures
// away.
double psnrOf(double squares, size_t count)
{
    const double mse = squares / double(count);
    return mse == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace

PictureDifference differenceOf(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size() || a.rgba.empty())
        return {};
    double squares = 0;
    double plainSquares = 0;
    size_t off = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const size_t at = (size_t(y) * size_t(a.width) + size_t(x)) * 4;
            const int plain = channelGap(a.rgba.data() + at, b.rgba.data() + at);
            plainSquares += double(plain) * plain;
            // Looks both ways and keeps the worse. A white dot on black found only in `a` scores
            // 255 from a to b but 0 from b to a, so one direction alone could miss it. A dot moved
            // by one pixel scores 0 both ways. Equal pixels skip the search, since their window
            // holds an exact match.
            const int gap = plain == 0 ? 0 : std::max(nearestGap(a, b, x, y), nearestGap(b, a, x, y));
            squares += double(gap) * gap;
            off += gap > PictureMeasure::kOffBy;
        }
    }
    const size_t pixels = a.rgba.size() / 4;
    return { psnrOf(squares, pixels), double(off) / double(pixels), psnrOf(plainSquares, pixels) };
}

testing::AssertionResult picturesAgree(const Picture& a, const Picture& b, const std::string& name)
{
    const PictureDifference d = differenceOf(a, b);
    // Both limits must hold: PSNR averages over the picture, so a small, badly wrong patch can
    // hardly move it, while the share of pixels counts each one that is off.
    if (d.psnr >= PictureMeasure::kMinPsnr && d.shareOff <= PictureMeasure::kMaxShareOff)
        return testing::AssertionSuccess() << name << ": PSNR " << d.psnr << " dB";
    const std::filesystem::path dir = std::filesystem::current_path() / "picture-diffs";
    std::error_code error;
    // Takes an error code so that a directory that cannot be made does not throw, and the failure
    // below is still reported.
    std::filesystem::create_directories(dir, error);
    const std::string stem = (dir / name).string();
    save(a, stem + "-a.png");
    save(b, stem + "-b.png");
    if (a.rgba.size() == b.rgba.size()) {
        // Differences made visible: four times the channel difference, opaque.
        Picture diff = a;
        // A gap of 10 shows as 40; from 64 up the product passes 255 and is capped, as it would
        // otherwise wrap round to a dark value.
        for (size_t i = 0; i < diff.rgba.size(); ++i)
            diff.rgba[i] = i % 4 == 3
                ? 255
                : static_cast<uint8_t>(std::min(255, 4 * std::abs(int(a.rgba[i]) - int(b.rgba[i]))));
        save(diff, stem + "-diff.png");
    }
    return testing::AssertionFailure()
        << name << ": " << a.width << "x" << a.height << " against " << b.width << "x" << b.height
        << ", PSNR " << d.psnr << " dB (at least " << PictureMeasure::kMinPsnr << "), " << 100 * d.shareOff
        << " % of pixels off by more than " << PictureMeasure::kOffBy << " (at most "
        << 100 * PictureMeasure::kMaxShareOff << " %), pixel against pixel " << d.plainPsnr
        << " dB; pictures in " << dir.string();
}
