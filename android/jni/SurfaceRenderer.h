#pragma once
// The phone's renderer and frame loop: OpenGL ES 2.0 on the context the Java renderer made
// current on the rendering thread. The first surface creates it (and GPU render textures) and
// hands it to the loop, which each display frame runs and draws with; a later surface (a new
// context: the old one was lost) makes every GL object again, keeping the game as it is. All of
// it runs on the rendering thread, the new surface current.

#include "engine/base/Geometry.h"
#include "engine/loop/FrameLoop.h"

// The loop of the display frames (real time, whole steps, one draw each).
sk::FrameLoop& surfaceFrameLoop();
// A point of the latest surface (pixels, origin top left) in frame pixels: the same point
// when the surface is the frame's size, else through the fit it is drawn with.
sk::Vec2 surfaceToFrame(sk::Vec2 surfacePoint);

// Before the renderer initialisation entry: after a lost context, the GL objects again, so
// screens told of the new surface draw into a working context. Nothing on the first surface.
void restoreSurfaceRenderer();
// After it: the renderer for the loop (one log line, and no drawing, when no context is
// current). The frame keeps the first surface's size; a later surface of another size shows
// it scaled to fit, centred between black bars, and touches map back through the same fit.
void attachSurfaceRenderer(int width, int height);
