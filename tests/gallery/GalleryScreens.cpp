/*
 * Holds the gallery's table of named game states and the driver steps that reach them. A table
 * entry is a name and a function that takes a GalleryDriver; it launches the game through
 * launchOnce(), puts a screen or dialog in place and lets time run until the state is ready to be
 * drawn. Progress and profile live in the LevelManager and GameManager singletons, so the helpers
 * change them after the launch and before the screen that reads them is created. galleryScreens()
 * joins this table with the level run and download groups.
 */
#include "tests/gallery/GalleryScreens.h"

#include "content/LevelManager.h"
#include "engine/ui/ScrollView.h"
#include "game/run/GameLayer.h"
#include "online/OnlineSettings.h"
#include "online/RedemptionCodeDialogLayer.h"
#include "persistence/GameManager.h"
#include "ui/dialogs/ConfigDialogLayer.h"
#include "ui/dialogs/FailureDialogLayer.h"
#include "ui/dialogs/HelpDialogLayer.h"
#include "ui/dialogs/PassLevelDialogLayer.h"
#include "ui/maps/LevelMapLayer.h"
#include "ui/screens/AchievementDialogLayer.h"
#include "ui/screens/GameConfirmLayer.h"
#include "ui/screens/PetStoreDialogLayer.h"
#include "ui/screens/RoleDialogLayer.h"
#include "ui/startup/HomeLayer.h"
#include "ui/startup/MapScreens.h"
#include "ui/startup/StoryBeginLayer.h"
#include "ui/startup/StoryTransitionLayer.h"

#include <algorithm>

namespace {

// The wait behind settle(). Changing it shifts the moment at which nearly all these states are
// drawn, so references of screens still moving then would no longer match.
constexpr float kSettleSeconds = 1.5f;
// A story scene is drawn this long after it starts, when its pictures are in.
constexpr float kSceneSeconds = 4;

// A map scrolled to its top end.
void showMapTop(GalleryDriver& d, const GalleryDriver::ScreenFactory& create)
{
    // showMap() has already settled the map, so the second settle() is for what the jump sets off.
    // 0 percent is the top end; without a scroll view of that name the map is drawn where it
    // opened.
    d.showMap(create);
    if (auto* map = d.harness.findByName<sk::ScrollView>("ScrollView_map")) map->jumpToPercentVertical(0);
    d.settle();
}

// The level pack installed and level 31 open.
void openSecondMap(GalleryDriver& d)
{
    // The launch comes first, so the pack and the progress go into the running game. A later
    // showMap() finds it launched and only builds the map.
    d.launchOnce();
    d.installLevelPack();
    LevelManager::sharedLevelManager()->setAvailableLevel(31);
}

// A dialog the first map opens over itself.
template <class Create> void overFirstMap(GalleryDriver& d, Create create)
{
    // `create` gets the running map as the dialog's owner and returns a pointer-like result. When
    // that is null nothing opens, and the picture shows the bare map.
    d.showMap(createFirstMapScreen);
    if (const auto dialog = create(d.screen())) dialog->DoModal();
    d.settle();
}

// The opening story as the first start plays it.
sk::RefPtr<BaseLayer> openingStory()
{
    // Wraps the call because create() takes an argument here, while a ScreenFactory is called
    // without one.
    return StoryBeginLayer::create(false);
}

// A story film touched `skips` times, one scene further each time, then played on into
// that scene.
void showStoryScene(GalleryDriver& d, const GalleryDriver::ScreenFactory& create, int skips)
{
    // The waits add up: for two skips, 1.5 s in show(), 2 x 0.5 s after the taps and 4 s at the
    // end make 6.5 s. The tap lands in the middle of the 640 x 960 design area.
    d.show(create);
    for (int i = 0; i < skips; ++i) {
        d.harness.tap({ 320, 480 });
        d.harness.runSeconds(0.5f);
    }
    d.harness.runSeconds(kSceneSeconds);
}

// Progress up to `available`, every level before it won with three stars.
void setProgress(int available)
{
    LevelManager::sharedLevelManager()->setAvailableLevel(available);
    // The open level itself gets no stars: with `available` at 10, levels 1 to 9 get three each,
    // 27 in all, and with 1 the loop does nothing.
    for (int level = 1; level < available; ++level)
        GameManager::sharedGameManager()->setLevelStarCount(level, 3);
}

// The first map at that progress with one of its buttons tapped.
void tapOnFirstMap(GalleryDriver& d, int available, const std::string& button)
{
    // Progress has to be set between the launch and showMap(), so that the map is built with it;
    // the launch inside showMap() then does nothing.
    d.launchOnce();
    setProgress(available);
    d.showMap(createFirstMapScreen);
    d.tapMapWidget(button);
    d.settle();
}

// The role screen over the first map, browsed `rightTaps` roles on from the Lady.
void showRole(GalleryDriver& d, int rightTaps)
{
    overFirstMap(d, [](BaseLayer* owner) { return RoleDialogLayer::create(owner, {}, {}); });
    for (int i = 0; i < rightTaps; ++i) {
        // Each tap waits for the screen to settle before the next, so that two taps move on by two
        // roles.
        d.tapWidget("Button_right");
        d.settle();
    }
}

} // namespace

GalleryDriver::~GalleryDriver()
{
    // The override is set through a static call and does not belong to this driver, so it is
    // cleared here to keep one test's content server out of the next test.
    OnlineSettings::setOverride(OnlineSettings::Setting::ContentUrl, std::nullopt);
}

void GalleryDriver::settle()
{
    harness.runSeconds(kSettleSeconds);
}

void GalleryDriver::launchOnce(const LaunchOptions& options)
{
    // Only the first call's options and `shape` count. A test must therefore set `shape`
    // beforehand, and a state that needs special options must pass them before any other step
    // launches the game.
    if (launched_) return;
    launched_ = true;
    launch(shape, options);
}

void GalleryDriver::show(const ScreenFactory& create)
{
    launchOnce();
    launchInto(create);
    settle();
}

void GalleryDriver::showMap(const ScreenFactory& create)
{
    launchOnce();
    // The reward is marked as taken before show() creates the map, which would otherwise open with
    // the offer over it, as the "daily-reward" entry shows by calling show() directly.
    GameManager* profile = GameManager::sharedGameManager();
    profile->addLoginCount(1);
    profile->setGotLoginReward(true);
    show(create);
}

GameLayer* GalleryDriver::levelRun() const
{
    return harness.findByTag<GameLayer>(GameLayer::kTag);
}

void GalleryDriver::tapMapWidget(const std::string& name)
{
    // The assertions end only this method, not the caller's steps. The widget is sought inside the
    // map's scroll view, so a button outside it is not found.
    auto* map = screenOf<LevelMapLayer>();
    ASSERT_NE(map, nullptr);
    sk::ScrollView* view = map->getScrollView();
    sk::Widget* target = view->seekWidgetByName(name);
    ASSERT_NE(target, nullptr) << name;
    // `h` is how far the map can scroll, and `top` is the offset from the bottom that centres the
    // widget, clamped to the map's ends. Percent counts from the top, hence the 1 - top / h. With
    // 3000 of map in a 960 view, h is 2040; a widget at 1500 gives top 1020 and 50 percent.
    const float h = view->getInnerContainerSize().height - view->getContentSize().height;
    const float top = std::clamp(target->getPositionY() - view->getContentSize().height / 2, 0.0f, h);
    view->jumpToPercentVertical((1 - top / h) * 100);
    // The frame runs after the jump and before the conversion, so that the tap point is worked out
    // from the scrolled position.
    harness.runFrames(1);
    const sk::Size size = target->getContentSize();
    harness.tap(target->convertToWorldSpace({ size.width / 2, size.height / 2 }));
}

void GalleryDriver::runUntilWithinFrames(const std::function<bool()>& done, int frames)
{
    // The total is fixed, not the wait: if `done` holds after 130 of 360 frames, another 230
    // follow. A wait longer than `frames` fails, since the remainder would be negative.
    const uint64_t start = harness.framesRun();
    ASSERT_TRUE(harness.runUntilWithin(done));
    const auto used = static_cast<int>(harness.framesRun() - start);
    ASSERT_LE(used, frames) << "the other thread came too late for a reproducible picture";
    harness.runFrames(frames - used);
}

sk::test::PackServer& GalleryDriver::packServer()
{
    if (!packServer_) {
        packServer_ = std::make_unique<sk::test::PackServer>();
        // EXPECT is used because ASSERT needs a function returning void. Later calls return the
        // same server, so its address stays the same between serve() and baseUrl().
        EXPECT_TRUE(packServer_->start());
    }
    return *packServer_;
}

void GalleryDriver::run(int level, float seconds)
{
    LaunchOptions options;
    options.level = level;
    options.autoplay = true;
    // Has to be the state's first launch: in a game already launched, the level and the pilot set
    // here would be ignored.
    launchOnce(options);
    harness.runSeconds(seconds);
}

const std::vector<GalleryScreen>& galleryScreens()
{
    static const std::vector<GalleryScreen> screens {
        { "splash",
            [](GalleryDriver& d) {
                // No screen is put in place, so the picture shows the game's own start two seconds
                // in.
                d.launchOnce();
                d.harness.runSeconds(2);
            } },
        { "home", [](GalleryDriver& d) { d.show(HomeLayer::create); } },
        { "story-1", [](GalleryDriver& d) { showStoryScene(d, openingStory, 0); }, kCompactJpegQuality },
        { "story-2", [](GalleryDriver& d) { showStoryScene(d, openingStory, 1); }, kCompactJpegQuality },
        { "story-3", [](GalleryDriver& d) { showStoryScene(d, openingStory, 2); }, kCompactJpegQuality },
        { "story-4", [](GalleryDriver& d) { showStoryScene(d, openingStory, 3); }, kCompactJpegQuality },
        { "story-map2-1", [](GalleryDriver& d) { showStoryScene(d, StoryTransitionLayer::create, 0); },
            kCompactJpegQuality },
        { "story-map2-2", [](GalleryDriver& d) { showStoryScene(d, StoryTransitionLayer::create, 1); },
            kCompactJpegQuality },
        { "story-map2-3", [](GalleryDriver& d) { showStoryScene(d, StoryTransitionLayer::create, 2); },
            kCompactJpegQuality },
        { "exit-dialog",
            [](GalleryDriver& d) {
                d.show(HomeLayer::create);
                d.harness.backKey();
                d.settle();
            } },
        { "map-1", [](GalleryDriver& d) { d.showMap(createFirstMapScreen); } },
        { "map-1-top", [](GalleryDriver& d) { showMapTop(d, createFirstMapScreen); } },
        { "map-2",
            [](GalleryDriver& d) {
                openSecondMap(d);
                d.showMap(createSecondMapScreen);
            } },
        { "map-2-top",
            [](GalleryDriver& d) {
                openSecondMap(d);
                showMapTop(d, createSecondMapScreen);
            } },
        // The first map offers the first day's reward on its own.
        { "daily-reward", [](GalleryDriver& d) { d.show(createFirstMapScreen); } },
        { "coin-reward", [](GalleryDriver& d) { tapOnFirstMap(d, 10, "Button_coin_1"); },
            kCompactJpegQuality },
        { "bonus-gate-closed", [](GalleryDriver& d) { tapOnFirstMap(d, 1, "Button_bonus_1"); },
            kCompactJpegQuality },
        { "bonus-gate-open", [](GalleryDriver& d) { tapOnFirstMap(d, 8, "Button_invincible_2"); },
            kCompactJpegQuality },
        { "pre-game", [](GalleryDriver& d) { d.show(GameConfirmLayer::create); } },
        { "role",
            [](GalleryDriver& d) {
                overFirstMap(d, [](BaseLayer* owner) { return RoleDialogLayer::create(owner, {}, {}); });
            } },
        { "role-princess", [](GalleryDriver& d) { showRole(d, 1); }, kCompactJpegQuality },
        { "role-queen", [](GalleryDriver& d) { showRole(d, 2); }, kCompactJpegQuality },
        { "role-sweet", [](GalleryDriver& d) { showRole(d, 3); }, kCompactJpegQuality },
        { "pet-store",
            [](GalleryDriver& d) {
                overFirstMap(d, [](BaseLayer* owner) { return PetStoreDialogLayer::create(owner, {}); });
            } },
        { "achievements",
            [](GalleryDriver& d) {
                overFirstMap(d, [](BaseLayer* owner) { return AchievementDialogLayer::create(owner, {}); });
            } },
        { "help",
            [](GalleryDriver& d) {
                overFirstMap(d, [](BaseLayer* owner) { return HelpDialogLayer::create(owner, {}); });
            } },
        { "settings",
            [](GalleryDriver& d) {
                overFirstMap(
                    d, [](BaseLayer* owner) { return ConfigDialogLayer::create(owner, {}, {}, {}); });
            } },
        { "gift-code",
            [](GalleryDriver& d) {
                // Opened over the home screen, so overFirstMap() does not fit, and the dialog
                // takes no owner.
                d.show(HomeLayer::create);
                if (const auto dialog = RedemptionCodeDialogLayer::create({})) dialog->DoModal();
                d.settle();
            } },
        { "pass-dialog",
            [](GalleryDriver& d) {
                overFirstMap(d, [](BaseLayer* owner) {
                    return PassLevelDialogLayer::create(owner, 52300, 1091, 1000, 3, {}, {});
                });
                d.settle(); // the stars fly in one after another
            } },
        { "failure-dialog",
            [](GalleryDriver& d) {
                overFirstMap(d,
                    [](BaseLayer* owner) { return FailureDialogLayer::create(owner, 990, 301, 12, {}, {}); });
            } },
        { "level-run", [](GalleryDriver& d) { d.run(1, 8); } },
        { "endless-run", [](GalleryDriver& d) { d.run(48, 8); } },
    };
    // Built once, after `screens`, which it copies. Callers may keep pointers to the entries, as
    // the vector is never changed afterwards. The table is read while tests are being registered,
    // so building it must not need a launched game; only the `reach` functions may.
    static const std::vector<GalleryScreen> all = [] {
        std::vector<GalleryScreen> joined = screens;
        for (auto group : { levelRunScreens(), downloadPanelScreens() })
            joined.insert(joined.end(), group.begin(), group.end());
        return joined;
    }();
    return all;
}
