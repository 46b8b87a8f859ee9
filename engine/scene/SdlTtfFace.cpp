// TtfFont's rasteriser on the desktop: SDL2_ttf reading the font file from memory.
#include "engine/scene/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace sk {
namespace {

bool ensureTtf()
{
    // Runs once, on the first call, and the answer is kept: a failed start is not tried again.
    // SDL_ttf that is already running elsewhere is used as it is.
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

} // namespace

struct TtfFont::Face {
    // The destructor body runs before the members are destroyed, so the font is closed while these
    // bytes still exist.
    std::vector<uint8_t> bytes; // SDL_ttf reads glyphs from here as long as the font is open
    TTF_Font* font = nullptr;
    ~Face()
    {
        if (font) TTF_CloseFont(font);
    }
};

std::unique_ptr<TtfFont> TtfFont::open(std::vector<uint8_t> bytes, int points)
{
    if (!ensureTtf() || bytes.empty()) return nullptr;
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    // The stream points into the face's bytes without copying them, so they have to be moved into
    // the face first and must not change afterwards. The 1 in the next call makes SDL_ttf close
    // the stream itself, also when opening fails.
    SDL_RWops* stream = SDL_RWFromConstMem(face->bytes.data(), static_cast<int>(face->bytes.size()));
    face->font = stream ? TTF_OpenFontRW(stream, 1, points) : nullptr;
    if (!face->font) return nullptr;
    return std::make_unique<TtfFont>(std::move(face));
}

TtfFont::TtfFont(std::unique_ptr<Face> face)
    : face_(std::move(face))
{
}

TtfFont::~TtfFont() = default;

float TtfFont::lineHeight() const
{
    return static_cast<float>(TTF_FontLineSkip(face_->font));
}

float TtfFont::width(std::string_view text) const
{
    if (text.empty()) return 0;
    int w = 0;
    int h = 0;
    const std::string copy(text); // SDL_ttf wants a terminated string
    if (TTF_SizeUTF8(face_->font, copy.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

void TtfFont::drawLine(std::string_view text, RgbaCanvas& canvas, int x, int y) const
{
    if (text.empty()) return;
    const std::string copy(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face_->font, copy.c_str(), SDL_Color { 255, 255, 255, 255 });
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which lets whole rows be
    // copied into the canvas below. Freeing a null surface does nothing, so both failures meet at
    // one check.
    SDL_Surface* line = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!line) return;
    // Lines do not overlap, so copying keeps the glyphs' own alpha.
    const int left = std::max(0, x);
    const int right = std::min(canvas.width, x + line->w);
    for (int row = std::max(0, y); row < std::min(canvas.height, y + line->h); ++row) {
        if (left >= right) break;
        // Skips what the canvas edges cut off: with x at -3, left is 0 and each row is read from
        // its fourth pixel; with y at -2, canvas row 0 takes text row 2.
        const auto* from = static_cast<const uint8_t*>(line->pixels) + (row - y) * line->pitch + (left - x) * 4;
        std::copy(from, from + (right - left) * 4, canvas.pixels.data() + (size_t(row) * canvas.width + left) * 4);
    }
    SDL_FreeSurface(line);
}

} // namespace sk
