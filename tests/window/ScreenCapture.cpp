/*
 * Copies a window's pixels from the X server into a plain picture. Each failed step returns an
 * empty picture, so callers should expect a size of 0.
 */
#include "tests/window/ScreenCapture.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

ShownPicture captureWindow(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads this version to know the structure's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    const ::Window target = info.info.x11.window;
    // Waits until the server has handled the requests already sent on this connection.
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, target, &attributes)) return {};
    XImage* image = XGetImage(display, target, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return {};
    ShownPicture picture { attributes.width, attributes.height, {} };
    picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        // The mask keeps the 24 colour bits.
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
    XDestroyImage(image);
    return picture;
}
