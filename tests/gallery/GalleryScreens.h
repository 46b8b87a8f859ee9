#pragma once
// The screens of the gallery: each brings a freshly launched game (empty profile, fixed
// clock) into one documented state. docs/gallery.md shows them.

#include "tests/download/DownloadTestSupport.h"
#include "tests/gallery/PictureCompare.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/RefusingPort.h"

#include <functional>
#include <memory>
#include <vector>

class GameLayer;

// The launched game with the steps the screen table uses.
class GalleryDriver : public StartupTest {
public:
    ~GalleryDriver() override;

    BaseLayer* screen() { return screenOf<BaseLayer>(); }
    // Lets screen and dialog opening animations settle.
    void settle();
    // Launches (once) and shows the screen `create` builds.
    void show(const ScreenFactory& create);
    // Launches (once) and shows a map without its daily reward offer: the first day's reward
    // is taken and today's counts as taken.
    void showMap(const ScreenFactory& create);
    // Launches straight into the run of `level` with the pilot flying, for `seconds`.
    void run(int level, float seconds);
    // The renderer entry's first call at `shape`, as the host makes it; later calls do nothing.
    void launchOnce(const LaunchOptions& options = {});
    // The level run on show, or null.
    GameLayer* levelRun() const;
    // Scrolls the running map so the widget is on screen, as a player's drag would, then taps it.
    void tapMapWidget(const std::string& name);
    // For work on another thread: runs frames until `done` holds (bounded by the clock), then
    // on to `frames` frames in all, so what the screen animates meanwhile is the same on every
    // run. Fails the test when `done` does not hold within those frames.
    void runUntilWithinFrames(const std::function<bool()>& done, int frames);
    // The level pack's server on 127.0.0.1, started on first use.
    sk::test::PackServer& packServer();

    sk::Size shape { 640, 960 };
    sk::test::RefusingPort refusingServer;
    using StartupTest::centreOf;
    using StartupTest::harness;
    using StartupTest::installLevelPack;
    using StartupTest::ScreenFactory;
    using StartupTest::setNetworkAccess;
    using StartupTest::tapWidget;

private:
    bool launched_ = false;
    std::unique_ptr<sk::test::PackServer> packServer_;
};

struct GalleryScreen {
    const char* name; // file stem of its pictures
    std::function<void(GalleryDriver&)> reach;
    int jpegQuality = kJpegQuality; // of its references
};

// Every screen of the gallery, in the order docs/gallery.md shows them.
const std::vector<GalleryScreen>& galleryScreens();
// The groups the gallery is made of.
std::vector<GalleryScreen> levelRunScreens();
std::vector<GalleryScreen> downloadPanelScreens();

// The frame shapes every screen is drawn at.
inline const std::vector<sk::Size> kGalleryShapes { { 640, 960 }, { 720, 1280 }, { 1080, 2340 },
    { 768, 1024 } };
