#include "tests/gallery/GalleryScreens.h"

#include "content/LevelManager.h"
#include "engine/ui/ScrollView.h"
#include "online/RedemptionCodeDialogLayer.h"
#include "persistence/GameManager.h"
#include "ui/dialogs/ConfigDialogLayer.h"
#include "ui/dialogs/FailureDialogLayer.h"
#include "ui/dialogs/HelpDialogLayer.h"
#include "ui/dialogs/PassLevelDialogLayer.h"
#include "ui/screens/AchievementDialogLayer.h"
#include "ui/screens/GameConfirmLayer.h"
#include "ui/screens/PetStoreDialogLayer.h"
#include "ui/screens/RoleDialogLayer.h"
#include "ui/startup/HomeLayer.h"
#include "ui/startup/MapScreens.h"

namespace {

constexpr float kSettleSeconds = 1.5f;

// A dialog the first map opens over itself.
// A map without its daily reward offer: the first day's reward is taken, today's counts as taken.
void showMapWithoutReward(GalleryDriver& d, const GalleryDriver::ScreenFactory& create)
{
    d.launchOnce();
    GameManager* profile = GameManager::sharedGameManager();
    profile->addLoginCount(1);
    profile->setGotLoginReward(true);
    d.show(create);
}

// A map scrolled to its top end.
void showMapTop(GalleryDriver& d, const GalleryDriver::ScreenFactory& create)
{
    showMapWithoutReward(d, create);
    if (auto* map = d.harness.findByName<sk::ScrollView>("ScrollView_map")) map->jumpToPercentVertical(0);
    d.settle();
}

// The level pack installed and level 31 open.
void openSecondMap(GalleryDriver& d)
{
    d.launchOnce();
    d.installLevelPack();
    LevelManager::sharedLevelManager()->setAvailableLevel(31);
}

template <class Create> void overFirstMap(GalleryDriver& d, Create create)
{
    showMapWithoutReward(d, createFirstMapScreen);
    if (const auto dialog = create(d.screen())) dialog->DoModal();
    d.settle();
}

} // namespace

void GalleryDriver::settle()
{
    harness.runSeconds(kSettleSeconds);
}

void GalleryDriver::launchOnce(const LaunchOptions& options)
{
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

void GalleryDriver::run(int level, float seconds)
{
    LaunchOptions options;
    options.level = level;
    options.autoplay = true;
    launchOnce(options);
    harness.runSeconds(seconds);
}

const std::vector<GalleryScreen>& galleryScreens()
{
    static const std::vector<GalleryScreen> screens {
        { "splash",
            [](GalleryDriver& d) {
                d.launchOnce();
                d.harness.runSeconds(2);
            } },
        { "home", [](GalleryDriver& d) { d.show(HomeLayer::create); } },
        { "exit-dialog",
            [](GalleryDriver& d) {
                d.show(HomeLayer::create);
                d.harness.backKey();
                d.settle();
            } },
        { "map-1", [](GalleryDriver& d) { showMapWithoutReward(d, createFirstMapScreen); } },
        { "map-1-top", [](GalleryDriver& d) { showMapTop(d, createFirstMapScreen); } },
        { "map-2",
            [](GalleryDriver& d) {
                openSecondMap(d);
                showMapWithoutReward(d, createSecondMapScreen);
            } },
        { "map-2-top",
            [](GalleryDriver& d) {
                openSecondMap(d);
                showMapTop(d, createSecondMapScreen);
            } },
        // The first map offers the first day's reward on its own.
        { "daily-reward", [](GalleryDriver& d) { d.show(createFirstMapScreen); } },
        { "pre-game", [](GalleryDriver& d) { d.show(GameConfirmLayer::create); } },
        { "role",
            [](GalleryDriver& d) {
                overFirstMap(d, [](BaseLayer* owner) { return RoleDialogLayer::create(owner, {}, {}); });
            } },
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
    return screens;
}
