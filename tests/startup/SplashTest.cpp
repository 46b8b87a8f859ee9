// The splash: its three films fill the visible area, it hands over to the home screen once
// its cover has vanished, and touches change nothing.
#include "tests/startup/StartupFixture.h"

#include "content/LevelManager.h"
#include "engine/fx/Armature.h"
#include "game/run/GameLayer.h"
#include "ui/base/BaseScene.h"
#include "ui/startup/HomeLayer.h"
#include "ui/startup/Preload.h"

namespace {

// Appear (70 film frames), three 0.5 s ticks, vanish (40): about 5 s at speed 0.5.
constexpr int kSplashFrames = 600;

// Keeps the order of the children, which the test below relies on when it matches films to names
// by index. The pointers are borrowed and last as long as the splash.
std::vector<sk::Armature*> filmsOf(const Preload& splash)
{
    std::vector<sk::Armature*> films;
    for (const sk::RefPtr<sk::Node>& child : splash.getChildren())
        if (auto* film = dynamic_cast<sk::Armature*>(child.get())) films.push_back(film);
    return films;
}

TEST_F(StartupTest, TheSplashIsTheFirstSceneAndPlaysItsThreeFilms)
{
    launch();
    const Preload* splash = screenOf<Preload>();
    ASSERT_NE(splash, nullptr);
    const std::vector<sk::Armature*> films = filmsOf(*splash);
    // Stops the test on another count, since the loop uses the film's index in two arrays of
    // three.
    ASSERT_EQ(films.size(), 3u);
    const char* names[] = { "scene_pre_after", "scene_pre_main", "scene_pre_bc" };
    const char* movements[] = { "wait", "wait", "appear" };
    for (size_t i = 0; i < films.size(); ++i) {
        EXPECT_EQ(films[i]->getArmatureName(), names[i]);
        EXPECT_EQ(films[i]->getAnimation()->getCurrentMovementID(), movements[i]);
        EXPECT_FLOAT_EQ(films[i]->getAnimation()->getSpeedScale(), 0.5f);
    }
}

TEST_F(StartupTest, TheHostsLevelJumpSkipsTheSplash)
{
    LaunchOptions options;
    options.level = 3;
    launch({ 640, 960 }, options);
    EXPECT_EQ(screenOf<Preload>(), nullptr);
    EXPECT_NE(screenOf<GameLayer>(), nullptr);
    EXPECT_EQ(LevelManager::sharedLevelManager()->getCurrentLevel(), 3);
}

TEST_F(StartupTest, TheSplashFilmsCoverTheVisibleAreaOfATallScreen)
{
    // A taller shape than the default 640 x 960 frame: 16:9 instead of 3:2, so films sized for the
    // default alone would leave a gap.
    launch({ 720, 1280 });
    const Preload* splash = screenOf<Preload>();
    ASSERT_NE(splash, nullptr);
    const sk::Size visible = harness.director().getVisibleSize();
    for (const sk::Armature* film : filmsOf(*splash)) {
        SCOPED_TRACE(film->getArmatureName());
        const sk::Rect box = film->getBoundingBox();
        EXPECT_GE(box.size.width, visible.width - 0.5f);
        EXPECT_GE(box.size.height, visible.height - 0.5f);
        // The visible area need not begin at x = 0, so its origin is added before the middle is
        // compared.
        EXPECT_NEAR(box.getMidX(), harness.director().getVisibleOrigin().x + visible.width / 2, 0.5f);
    }
}

TEST_F(StartupTest, TheSplashOpensTheHomeScreenAfterItsCoverVanishesWhateverIsTouched)
{
    launch();
    std::vector<uint64_t> framesToHome;
    for (const bool touching : { false, true }) {
        SCOPED_TRACE(touching ? "touched" : "untouched");
        // Both rounds start from a newly built splash, so their frame counts can be compared.
        harness.director().replaceScene(Preload::scene());
        const uint64_t start = harness.framesRun();
        // Taps all through the appearing, the ticks and into the vanishing.
        for (int tap = 0; touching && tap < 120; ++tap)
            harness.tap({ 320, 480 });
        const bool home = harness.runUntil([&] { return screenOf<HomeLayer>() != nullptr; }, kSplashFrames);
        ASSERT_TRUE(home);
        framesToHome.push_back(harness.framesRun() - start);
        const auto* scene = dynamic_cast<BaseScene*>(harness.runningScene());
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->hasLightBars());
    }
    // Equal to the frame: a touch may neither shorten the splash nor hold it up.
    EXPECT_EQ(framesToHome[0], framesToHome[1]);
    // Three ticks of 0.5 s lie between the cover's appearing and its vanishing.
    EXPECT_GT(framesToHome[0], 2 * 70 + 90);
}

} // namespace
