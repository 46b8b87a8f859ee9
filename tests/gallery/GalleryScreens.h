#pragma once
// The screens of the gallery: each brings a freshly launched game (empty profile, fixed
// clock) into one documented state. docs/gallery.md shows them.

#include "tests/startup/StartupFixture.h"

#include <functional>
#include <vector>

// The launched game with the steps the screen table uses.
class GalleryDriver : public StartupTest {
public:
    BaseLayer* screen() { return screenOf<BaseLayer>(); }
    // Lets screen and dialog opening animations settle.
    void settle();
    // Launches (once) and shows the screen `create` builds.
    void show(const ScreenFactory& create);
    // Launches straight into the run of `level` with the pilot flying, for `seconds`.
    void run(int level, float seconds);
    // The renderer entry's first call at `shape`, as the host makes it; later calls do nothing.
    void launchOnce(const LaunchOptions& options = {});

    sk::Size shape { 640, 960 };
    using StartupTest::harness;
    using StartupTest::installLevelPack;
    using StartupTest::ScreenFactory;

private:
    bool launched_ = false;
};

struct GalleryScreen {
    const char* name; // file stem of its pictures
    std::function<void(GalleryDriver&)> reach;
};

const std::vector<GalleryScreen>& galleryScreens();

// The frame shapes every screen is drawn at.
inline const std::vector<sk::Size> kGalleryShapes { { 640, 960 }, { 720, 1280 }, { 1080, 2340 },
    { 768, 1024 } };
