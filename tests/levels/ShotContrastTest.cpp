// Boss shots stand out from every chapter's background. Shots cross the whole play field,
// so each shot picture is held against every pixel of each background tile: against a
// background pixel the shot reads when enough of its drawn pixels differ clearly in colour
// (CIELAB distance), and it must read against nearly all of the tile. Both the installed
// enemy sheet and the level pack's night look are checked, since either can fly over any
// chapter.
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "tests/levels/RgbaImage.h"
#include "tests/levels/ShippedContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A drawn shot pixel: opaque enough to be the shot's body rather than its fading glow.
constexpr int kDrawnAlpha = 160;
// Two colours this far apart in CIELAB (about 17 just-noticeable steps) are told apart at a
// glance, whatever their hue.
constexpr double kClearDistance = 40;
// Against one background pixel the shot reads when this share of its drawn pixels differs
// clearly from it (its rim or its core, not only a glint).
constexpr double kReadingShare = 0.3;
// The share of each background tile the shot must read against (a few stray flowers or
// sparkles may match it).
constexpr double kTileShare = 0.98;

struct Lab {
    double l, a, b;
};

double linear(double channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116;
}

Lab toLab(int r, int g, int b)
{
    const double lr = linear(r), lg = linear(g), lb = linear(b);
    const double x = labCurve((0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047);
    const double y = labCurve(0.2126 * lr + 0.7152 * lg + 0.0722 * lb);
    const double z = labCurve((0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883);
    return { 116 * y - 16, 500 * (x - y), 200 * (y - z) };
}

double distance(const Lab& p, const Lab& q)
{
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

// Colours counted in bins of 8 levels a channel, each bin standing for its centre.
struct Palette {
    std::vector<Lab> colours;
    std::vector<double> weights; // shares summing to 1
};

class PaletteBuilder {
public:
    void add(const uint8_t* rgba) { ++counts_[(rgba[0] >> 3) << 10 | (rgba[1] >> 3) << 5 | rgba[2] >> 3]; }
    Palette build() const
    {
        Palette palette;
        long total = 0;
        for (const auto& [bin, count] : counts_)
            total += count;
        for (const auto& [bin, count] : counts_) {
            const auto centre = [bin](int shift) { return ((bin >> shift) & 31) * 8 + 4; };
            palette.colours.push_back(toLab(centre(10), centre(5), centre(0)));
            palette.weights.push_back(double(count) / double(total));
        }
        return palette;
    }

private:
    std::map<int, long> counts_;
};

const uint8_t* pixel(const SDL_Surface& s, int x, int y)
{
    return static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
}

Palette backgroundPalette(const SDL_Surface& tile)
{
    PaletteBuilder builder;
    for (int y = 0; y < tile.h; ++y)
        for (int x = 0; x < tile.w; ++x)
            builder.add(pixel(tile, x, y));
    return builder.build();
}

Palette shotPalette(const SDL_Surface& sheet, const sk::Value& frame)
{
    PaletteBuilder builder;
    const int x0 = frame["x"].asInt(), y0 = frame["y"].asInt();
    for (int y = y0; y < y0 + frame["h"].asInt(); ++y)
        for (int x = x0; x < x0 + frame["w"].asInt(); ++x)
            if (pixel(sheet, x, y)[3] >= kDrawnAlpha) builder.add(pixel(sheet, x, y));
    return builder.build();
}

// The share of the background the shot reads against.
double readingShare(const Palette& shot, const Palette& background)
{
    double share = 0;
    for (size_t i = 0; i < background.colours.size(); ++i) {
        double clear = 0;
        for (size_t j = 0; j < shot.colours.size(); ++j)
            if (distance(shot.colours[j], background.colours[i]) >= kClearDistance) clear += shot.weights[j];
        if (clear >= kReadingShare) share += background.weights[i];
    }
    return share;
}

using ShotContrast = ShippedContent;

TEST_F(ShotContrast, EveryBossShotReadsOverEveryChapterBackground)
{
    std::vector<Palette> backgrounds;
    for (int chapter = 1; chapter <= 8; ++chapter) {
        const std::string name = "assets/bg/bg_" + std::to_string(chapter) + ".jpg";
        const Surface tile = loadRgba(sourceDir() + name);
        ASSERT_TRUE(tile) << name << ": " << IMG_GetError();
        backgrounds.push_back(backgroundPalette(*tile));
    }
    for (const char* stem : { "enemy_bullet/enemy_bullet", "enemy_bullet_new/enemy_bullet_new" }) {
        const sk::Value plist = sk::readPlistFile(std::string(stem) + ".plist");
        const std::string texture = sk::FileUtils::shared().fullPathForFilename(std::string(stem) + ".png");
        const Surface sheet = loadRgba(texture);
        ASSERT_TRUE(sheet) << stem << ": " << IMG_GetError();
        for (int boss = 1; boss <= 8; ++boss) {
            const std::string frame = "boss" + std::to_string(boss) + "_bullet.png";
            const sk::Value& entry = plist["frames"][frame];
            ASSERT_FALSE(entry.isNull()) << stem << " " << frame;
            const Palette shot = shotPalette(*sheet, entry);
            for (size_t chapter = 0; chapter < backgrounds.size(); ++chapter) {
                const double share = readingShare(shot, backgrounds[chapter]);
                EXPECT_GE(share, kTileShare) << stem << " " << frame << " over bg_" << chapter + 1 << ".jpg";
            }
        }
    }
}

} // namespace
