#pragma once
// The game launched headless (as the phone launches it) with both renderers of one frame size
// beside it: OpenGL ES 2.0 on an EGL pbuffer (Mesa's llvmpipe here) and SDL's software
// renderer. A test skips only when no EGL context can be had at all.

#include "engine/render/EglPbufferContext.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/PictureCompare.h"

#include <memory>
#include <string>

class GlesFixture : public StartupTest {
protected:
    // Makes the GL context and both renderers for `frame`; skips the test without EGL.
    void startRenderers(sk::Size frame);
    // The running scene drawn by `renderer` as the director would draw it.
    void drawWith(sk::Renderer& renderer);
    // The running scene drawn by both, compared by the shared measure.
    testing::AssertionResult bothAgree(const std::string& name);

    // The scenes both renderers must draw alike, launched at `frame` as the phone launches.
    void showHome(sk::Size frame);
    // A run of level 13 flown by the pilot, at a moment additive particles and shots are in flight.
    void showLevelRunWithParticles(sk::Size frame);
    // The achievements dialog (a clipped scroll view of rewards) over the map's scroll view.
    void showDialogOverScrollView(sk::Size frame);
    // The guide's veil with a round spotlight over the start screen.
    void showTipSpotlight(sk::Size frame);
    // A turned render texture showing a sheet picture and additive shapes, over the start screen.
    void showRenderTexture(sk::Size frame);

    std::unique_ptr<sk::EglPbufferContext> context;
    std::unique_ptr<sk::GlesRenderer> gl;
    std::unique_ptr<sk::OffscreenRenderer> software;
};

// "640x960" for picture names.
std::string sizeName(sk::Size frame);
