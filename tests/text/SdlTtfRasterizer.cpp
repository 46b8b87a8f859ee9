/*
 * Implements the font rasteriser interface over one SDL_ttf font. Measuring and drawing need an
 * opened font, which the factory ensures by returning null when open() fails.
 */
#include "tests/text/SdlTtfRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace sk::test {
namespace {

class SdlTtfRasterizer final : public FontRasterizer {
public:
    ~SdlTtfRasterizer() override
    {
        if (font_) TTF_CloseFont(font_);
    }

    bool open(std::vector<uint8_t> bytes, int points)
    {
        // SDL_RWFromConstMem does not copy, so the member has to keep the bytes for as long as the
        // font is open; the destructor closes the font before bytes_ goes.
        bytes_ = std::move(bytes);
        if ((TTF_WasInit() == 0 && TTF_Init() != 0) || bytes_.empty()) return false;
        SDL_RWops* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        // The 1 hands the stream to SDL_ttf, which closes it with the font.
        font_ = stream ? TTF_OpenFontRW(stream, 1, points) : nullptr;
        return font_ != nullptr;
    }

    float lineHeight() const override { return static_cast<float>(TTF_FontLineSkip(font_)); }

    float width(std::string_view text) const override
    {
        int w = 0;
        int h = 0;
        // A string_view need not end in a null byte, hence the copy.
        if (text.empty() || TTF_SizeUTF8(font_, std::string(text).c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

    void drawLine(std::string_view text, RgbaCanvas& canvas, int x, int y) const override
    {
        if (text.empty()) return;
        SDL_Surface* rendered
            = TTF_RenderUTF8_Blended(font_, std::string(text).c_str(), SDL_Color { 255, 255, 255, 255 });
        SDL_Surface* line
            = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        // Freeing null does nothing, so a failed render needs no branch of its own.
        SDL_FreeSurface(rendered);
        if (!line) return;
        for (int row = 0; row < line->h; ++row) {
            for (int column = 0; column < line->w; ++column) {
                const int cx = x + column;
                const int cy = y + row;
                // Surface rows may be padded, so they advance by pitch and not by width * 4.
                const auto* from = static_cast<const uint8_t*>(line->pixels) + row * line->pitch + column * 4;
                // Clips to the canvas: with x = -2 the first two columns are dropped. Fully clear
                // pixels leave the canvas as it was.
                if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height || from[3] == 0) continue;
                // Replaces the canvas pixel without blending, alpha included.
                std::copy(from, from + 4, canvas.pixels.data() + (size_t(cy) * canvas.width + cx) * 4);
            }
        }
        SDL_FreeSurface(line);
    }

private:
    std::vector<uint8_t> bytes_;
    TTF_Font* font_ = nullptr;
};

} // namespace

std::unique_ptr<FontRasterizer> openSdlTtfRasterizer(std::vector<uint8_t> bytes, int points)
{
    auto rasterizer = std::make_unique<SdlTtfRasterizer>();
    if (!rasterizer->open(std::move(bytes), points)) return nullptr;
    return rasterizer;
}

} // namespace sk::test
