#pragma once
// What the X server shows in a window (Xlib's macros stay inside the .cpp).

#include <cstdint>
#include <vector>

struct SDL_Window;

struct ShownPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0xRRGGBB, row by row from the top left
};

// Empty when the window is not on an X server.
ShownPicture captureWindow(SDL_Window* window);
