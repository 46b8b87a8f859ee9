// Every text picture holds its text: a line drawn wider or taller than its picture is cut at
// the edge, which leaves ink in the picture's outermost columns or rows.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr uint8_t kInk = 24; // alpha above which a pixel counts as drawn

bool inked(SDL_Surface* s, int x, int y)
{
    return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3] > kInk;
}

// Which edges of the picture carry ink ("" when none).
std::string inkedEdges(SDL_Surface* s)
{
    std::string edges;
    bool left = false, right = false, top = false, bottom = false;
    for (int y = 0; y < s->h; ++y)
        left |= inked(s, 0, y), right |= inked(s, s->w - 1, y);
    for (int x = 0; x < s->w; ++x)
        top |= inked(s, x, 0), bottom |= inked(s, x, s->h - 1);
    for (auto [hit, name] : { std::pair { left, "left " }, std::pair { right, "right " },
             std::pair { top, "top " }, std::pair { bottom, "bottom " } })
        if (hit) edges += name;
    return edges;
}

TEST(TextPictureTest, EveryTextPictureLeavesItsEdgesClear)
{
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(source) / "assets" / "text")) {
        if (entry.path().extension() != ".png") continue;
        SDL_Surface* loaded = IMG_Load(entry.path().c_str());
        ASSERT_NE(loaded, nullptr) << entry.path();
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr) << entry.path();
        EXPECT_EQ(inkedEdges(picture), "") << entry.path().filename() << " cuts its text";
        SDL_FreeSurface(picture);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
