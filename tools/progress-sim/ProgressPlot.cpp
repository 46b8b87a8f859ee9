/*
 * Draws the simulation into a 1200 by 880 surface in memory and saves that as a PNG. Each panel's
 * function settles its top value, has framed() draw the axes, and uses the returned Panel to turn
 * runs, levels and amounts into pixels. All drawing ends in filled rectangles on the one shared
 * surface, so later shapes cover earlier ones and the background has to come first.
 */
#include "tools/progress-sim/ProgressPlot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

constexpr int kWidth = 1200;
constexpr int kPanelHeight = 220;
constexpr int kPanels = 4;
constexpr int kMargin = 30;
// Both the column count of the attempts panel and the top value of the levels panel, so a higher
// level number would be drawn outside the frame in each.
constexpr int kLevelSlots = 47; // regular and bonus levels

struct Colour {
    uint8_t r, g, b;
};
constexpr Colour kBackground { 250, 250, 246 };
constexpr Colour kFrame { 120, 120, 120 };
constexpr Colour kPassed { 40, 160, 70 };
constexpr Colour kFailed { 210, 50, 40 };
constexpr Colour kCoins { 40, 90, 200 };
constexpr Colour kCoinsBefore { 170, 170, 170 };
constexpr Colour kRole { 235, 130, 20 };
constexpr Colour kLeftPet { 120, 40, 160 };
constexpr Colour kRightPet { 190, 110, 220 };

// Digits 0-9 as 3x5 pixel glyphs, one row of three bits per entry, top row first.
constexpr uint8_t kDigits[10][5]
    = { { 7, 5, 5, 5, 7 }, { 2, 6, 2, 2, 7 }, { 7, 1, 7, 4, 7 }, { 7, 1, 7, 1, 7 }, { 5, 5, 7, 1, 1 },
          { 7, 4, 7, 1, 7 }, { 7, 4, 7, 5, 7 }, { 7, 1, 1, 1, 1 }, { 7, 5, 7, 5, 7 }, { 7, 5, 7, 1, 7 } };

// Borrows the surface: writeProgressPlot() creates and frees it, and no drawing may follow the
// freeing.
class Canvas {
public:
    explicit Canvas(SDL_Surface* surface)
        : s_(surface)
    {
    }
    void fill(int x, int y, int w, int h, Colour c)
    {
        const SDL_Rect rect { x, y, w, h };
        SDL_FillRect(s_, &rect, SDL_MapRGB(s_->format, c.r, c.g, c.b));
    }
    void line(int x0, int y0, int x1, int y1, Colour c)
    {
        // One step per pixel of the longer span leaves no gaps in the line. The minimum of 1 keeps
        // a line of zero length from dividing by zero.
        const int steps = std::max({ std::abs(x1 - x0), std::abs(y1 - y0), 1 });
        for (int i = 0; i <= steps; ++i)
            fill(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, 2, 2, c);
    }
    void number(int x, int y, int value, Colour c)
    {
        // Negative values print as 0, because a minus sign would index outside kDigits.
        const std::string text = std::to_string(std::max(0, value));
        constexpr int kScale = 3;
        for (const char ch : text) {
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    // The highest of the three bits is the left column: 4, 2 and 1 test columns 0,
                    // 1 and 2.
                    if (kDigits[ch - '0'][row] & (4 >> col))
                        fill(x + col * kScale, y + row * kScale, kScale, kScale, c);
                }
            }
            // Three columns and a blank one, so 12 pixels from digit to digit.
            x += 4 * kScale;
        }
    }

private:
    SDL_Surface* s_;
};

// A panel's plotting area, mapping x in [0, xCount) and y in [0, yMax] to pixels.
struct Panel {
    int top;
    int xCount;
    int yMax;
    int left() const { return kMargin; }
    int width() const { return kWidth - 2 * kMargin; }
    int height() const { return kPanelHeight - 2 * kMargin; }
    // With 47 levels over 1140 pixels, x(1) is 30 + 24 = 54. The max() keeps a simulation without
    // runs from dividing by zero.
    int x(double at) const { return left() + static_cast<int>(at * width() / std::max(1, xCount)); }
    int y(double value) const
    {
        // Pixel rows grow downwards, so the value is subtracted from the baseline. In the top
        // panel with yMax 8, y(0) is 190, y(2) is 150 and y(8) is 30.
        return top + kMargin + height() - static_cast<int>(value * height() / std::max(1, yMax));
    }
};

Panel framed(Canvas& canvas, int index, int xCount, int yMax)
{
    const Panel p { index * kPanelHeight, xCount, yMax };
    canvas.line(p.left(), p.y(0), p.left() + p.width(), p.y(0), kFrame);
    canvas.line(p.left(), p.y(0), p.left(), p.y(yMax), kFrame);
    // The digits are 15 pixels high and end within the 30 pixel margin, above the plotted area.
    canvas.number(p.left() + 6, p.top + 6, yMax, kFrame);
    return p;
}

// A line over the runs of one value per run.
void runLine(Canvas& canvas, const Panel& p, const Simulation& sim, Colour c,
    const std::function<int(const RunRecord&)>& value)
{
    // Run i has its point in the middle of its column, at i + 0.5, as the dots in drawLevels() do.
    // A single run draws no line.
    for (size_t i = 1; i < sim.runs.size(); ++i)
        canvas.line(p.x(i - 0.5), p.y(value(sim.runs[i - 1])), p.x(i + 0.5), p.y(value(sim.runs[i])), c);
}

void drawAttempts(Canvas& canvas, const std::vector<LevelProgress>& levels)
{
    int most = 1;
    for (const LevelProgress& l : levels)
        most = std::max(most, l.attempts);
    const Panel p = framed(canvas, 0, kLevelSlots, most);
    for (const LevelProgress& l : levels) {
        // Level 1 takes slot 0, and a level never flown leaves its slot empty.
        const int x = p.x(l.level - 1);
        canvas.fill(x + 2, p.y(l.attempts), p.width() / kLevelSlots - 4, p.y(0) - p.y(l.attempts),
            l.passed ? kPassed : kFailed);
    }
}

void drawLevels(Canvas& canvas, const Simulation& sim)
{
    const Panel p = framed(canvas, 1, static_cast<int>(sim.runs.size()), kLevelSlots);
    for (size_t i = 0; i < sim.runs.size(); ++i) {
        const RunRecord& r = sim.runs[i];
        canvas.fill(p.x(i + 0.5) - 2, p.y(r.level) - 2, 5, 5, r.passed ? kPassed : kFailed);
    }
}

void drawCoins(Canvas& canvas, const Simulation& sim)
{
    int most = 1;
    // Coins before the run plus those picked up count too, though no line shows that sum. With 100
    // before, 50 picked up and 30 left after spending, the top value is 150.
    for (const RunRecord& r : sim.runs)
        most = std::max({ most, r.before.coins, r.after.coins, r.before.coins + r.runCoins });
    const Panel p = framed(canvas, 2, static_cast<int>(sim.runs.size()), most);
    // Grey goes first so that blue stays visible where the two lines meet.
    runLine(canvas, p, sim, kCoinsBefore, [](const RunRecord& r) { return r.before.coins; });
    runLine(canvas, p, sim, kCoins, [](const RunRecord& r) { return r.after.coins; });
}

void drawUpgrades(Canvas& canvas, const Simulation& sim)
{
    // A fixed scale, equal to the level at which Spending.cpp stops buying upgrades; the two
    // constants have to change together.
    constexpr int kTopLevel = 60;
    const Panel p = framed(canvas, 3, static_cast<int>(sim.runs.size()), kTopLevel);
    runLine(canvas, p, sim, kLeftPet, [](const RunRecord& r) { return r.after.petLevels[0]; });
    runLine(canvas, p, sim, kRightPet, [](const RunRecord& r) { return r.after.petLevels[1]; });
    runLine(canvas, p, sim, kRole, [](const RunRecord& r) { return r.after.roleLevel; });
}

} // namespace

bool writeProgressPlot(
    const std::string& path, const Simulation& sim, const std::vector<LevelProgress>& levels)
{
    SDL_Surface* surface
        = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kPanelHeight * kPanels, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    Canvas canvas(surface);
    // A new surface is all zero, which is transparent in this format. SDL_MapRGB gives full
    // opacity, so this fill makes the whole picture opaque.
    canvas.fill(0, 0, kWidth, kPanelHeight * kPanels, kBackground);
    drawAttempts(canvas, levels);
    drawLevels(canvas, sim);
    drawCoins(canvas, sim);
    drawUpgrades(canvas, sim);
    // IMG_SavePNG returns 0 on success. The result is kept so that the surface is freed either
    // way.
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}
