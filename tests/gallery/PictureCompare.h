#pragma once
// Reference pictures: a frame halved (2 x 2 pixels averaged), stored as JPEG, and compared
// with a tolerance that absorbs compression noise and the small shifts another renderer or
// font rasteriser brings, while a moved, missing or recoloured widget still fails.

#include <SDL2/SDL.h>

#include <memory>
#include <string>

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A pixel differs when one of its channels differs by more than kChannelTolerance; a picture
// matches while at most kDifferingShare of its pixels differ.
inline constexpr int kChannelTolerance = 48;
inline constexpr double kDifferingShare = 0.01;
inline constexpr int kJpegQuality = 80;
// The screens added with the story scenes, the map's reward dialogs, the roles, the run states,
// the bosses and the download panel are stored at this quality, which keeps docs/gallery/ within
// its size budget.
inline constexpr int kCompactJpegQuality = 70;

// An RGBA32 copy of `frame` at half its width and height.
SurfacePtr halved(SDL_Surface* frame);
// The picture at `path` as RGBA32; null when unreadable.
SurfacePtr loadSurface(const std::string& path);
bool saveReference(SDL_Surface* picture, const std::string& path, int jpegQuality);

struct Comparison {
    bool sameSize = false;
    double differingShare = 1; // of the pixels
    SurfacePtr difference; // differing pixels red over a dimmed copy of the new picture
};
Comparison comparePictures(SDL_Surface* reference, SDL_Surface* actual);
