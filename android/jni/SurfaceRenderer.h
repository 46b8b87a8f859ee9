#pragma once
// The phone's renderer: OpenGL ES 2.0 on the context the Java renderer made current on the
// rendering thread. The first surface creates it (and GPU render textures) and hands it to the
// director; a later surface (a new context: the old one was lost) makes every GL object again,
// keeping the game as it is. Both run on the rendering thread, the new surface current.

// Before the renderer initialisation entry: after a lost context, the GL objects again, so
// screens told of the new surface draw into a working context. Nothing on the first surface.
void restoreSurfaceRenderer();
// After it: on the first surface, the renderer for the director (one log line, and no drawing,
// when no context is current).
void attachSurfaceRenderer(int width, int height);
