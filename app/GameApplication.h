#pragma once
// The single application object. Launch: screen geometry, frame rate, resource
// search path, the sound switch, the launch analytics, the first scene and the
// volumes. Background and foreground: the frame loop and the music. Its
// destruction is the exit step, which releases the game's managers and the store.

#include "app/LaunchOptions.h"
#include "engine/base/Geometry.h"
#include "engine/loop/Application.h"

class GameApplication final : public sk::Application {
public:
    explicit GameApplication(LaunchOptions options = {});
    ~GameApplication() override;

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    // The design resolution for a frame of `frame` pixels: 640 x 960 times k,
    // k = rh / rw or rw / rh (whichever is >= 1) with rw = width / 640, rh = height / 960.
    static sk::Size designSizeFor(sk::Size frame);

private:
    LaunchOptions options_;
};
