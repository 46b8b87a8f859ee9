#pragma once
// The renderer initialisation entry: what the platform calls each time a drawing
// surface of width x height pixels is created (the phone's renderer through JNI,
// the desktop host directly).
//
// The first call sets the director's frame size, creates the one GameApplication
// and runs its launch step. Any later call (the surface was re-created, e.g. after
// the app came back from the background) touches no game state: it restores the
// graphics resources and posts "event_come_to_foreground".

#include "app/LaunchOptions.h"

// `options` count on the first call only.
void rendererInit(int width, int height, const LaunchOptions& options = {});

// The exit step: destroys the application object, if there is one.
void destroyApplication();
