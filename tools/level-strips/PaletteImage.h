#pragma once
// Writes an RGBA picture as an 8-bit palette PNG: at most 64 colours chosen by how often
// they occur (channels grouped by 4 bits), every pixel mapped to the nearest of them. Flat
// previews keep their look at a fraction of the size.

#include <string>

struct SDL_Surface;

// `rgba` is an RGBA32 surface; false when the file cannot be written.
bool savePalettePng(SDL_Surface* rgba, const std::string& path);
