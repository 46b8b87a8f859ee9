#pragma once
// The phone's renderer: OpenGL ES 2.0 on the context the Java renderer made current on the
// rendering thread. The first surface creates it and hands it to the director; a later surface
// (a new context: the old one was lost) makes every GL object again, keeping the game as it is.

// Call from the renderer initialisation entry, on the rendering thread, with the new surface current.
void attachSurfaceRenderer(int width, int height);
