/*
 * Runs the game headless for the map tests and gives them ways to open a map, find and tap its
 * widgets and read what it shows. The constructor puts a recording phone in place before the
 * launch; the destructor takes everything down again, because the managers are shared by the whole
 * process and would carry state into the next test. Taps go through the harness as world
 * positions, so a widget inside the map has to be scrolled into view first. Lookups start from the
 * running scene each time and therefore follow a switch from one map to another.
 */
#include "tests/maps/MapFixture.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/DownloadManager.h"
#include "online/RedemptionCodeManager.h"
#include "online/kvAnalysis.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/desktop/DesktopJavaCall.h"
#include "ui/base/BaseScene.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The desktop's Java side, noting every method asked for and answering the network type.
class RecordingPhone : public JavaCall {
public:
    // Keeps references to the caller's list and access type: a test can change the access after
    // the launch, and both must outlive this object.
    RecordingPhone(const std::string& dataDir, std::vector<std::string>& calls, const std::string& access)
        : desktop_({ "map-test-device", dataDir })
        , calls_(calls)
        , access_(access)
    {
    }

    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override
    {
        // Noted before the answer is chosen, so getAccess is counted like the calls passed on to
        // the desktop.
        calls_.push_back(method.name);
        if (method.name == "getAccess") return JavaValue(access_);
        return desktop_.callStatic(method, argument);
    }

private:
    DesktopJavaCall desktop_;
    std::vector<std::string>& calls_;
    const std::string& access_;
};

} // namespace

MapTest::MapTest()
{
    // Must come before the launch, so that calls made while the game starts are recorded and get
    // the test's network type.
    JavaCall::install(std::make_unique<RecordingPhone>(harness.dataDir(), javaCalls, networkAccess));
    harness.launch();
}

MapTest::~MapTest()
{
    // Let a running download end, then leave the map while the managers it talks to still exist.
    harness.runUntilWithin([] { return !DownloadManager::sharedDownloadManager()->getIsDownloading(); });
    harness.director().replaceScene(sk::Scene::create());
    harness.runFrames(1);
    harness.exitApplication();
    // The managers go before the profile, the profile before the two stores and the phone last, so
    // that what a later step removes is still there for the earlier ones.
    DownloadManager::sharedDownloadManager()->purgeDownloadManager();
    RedemptionCodeManager::purgeRedemptionCodeManager();
    kvAnalysis::purgekvAnalysis();
    AchievementManager::purgeAchievementManager();
    PetManager::purgePetManager();
    RoleManager::purgeRoleManager();
    LevelManager::purgeLevelManager();
    if (GameManager* profile = GameManager::sharedGameManager()) profile->purgeGameManager();
    UserDefaultEncrypt::purgeSharedUserDefault();
    sk::UserDefault::purge();
    // The phone refers to members of this fixture, so it is taken out before they are destroyed.
    JavaCall::install(nullptr);
}

// Levels missing from stars keep the count they had, so a second call adds to the first instead of
// starting afresh.
void MapTest::setProgress(int available, const std::map<int, int>& stars)
{
    LevelManager::sharedLevelManager()->setAvailableLevel(available);
    for (const auto& [level, count] : stars)
        GameManager::sharedGameManager()->setLevelStarCount(level, count);
}

void MapTest::installPackFromSources()
{
    // The assertion below leaves only this helper when the variable is unset; the calling test
    // runs on with the failure recorded.
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    sk::FileUtils::shared().addSearchPath(std::string(source) + "/pack", true);
    DownloadManager::sharedDownloadManager()->setDownloaded(true);
}

void MapTest::showScreen(BaseLayer* screen)
{
    const sk::RefPtr<BaseScene> scene = BaseScene::create();
    scene->addChild(screen);
    harness.director().replaceScene(scene);
    harness.runFrames(2);
}

// Looks only at the scene's direct children, where showScreen puts a screen. Null when there is no
// scene or when it holds no level map.
LevelMapLayer* MapTest::runningMap() const
{
    sk::Scene* scene = harness.runningScene();
    if (!scene) return nullptr;
    for (const sk::RefPtr<sk::Node>& child : scene->getChildren())
        if (auto* map = dynamic_cast<LevelMapLayer*>(child.get())) return map;
    return nullptr;
}

sk::Widget* MapTest::widget(const std::string& name) const
{
    return harness.findByName<sk::Widget>(name);
}

sk::Widget* MapTest::mapWidget(const std::string& name) const
{
    LevelMapLayer* map = runningMap();
    return map ? map->getScrollView()->seekWidgetByName(name) : nullptr;
}

void MapTest::tapMapWidget(const std::string& name)
{
    sk::Widget* target = mapWidget(name);
    ASSERT_NE(target, nullptr) << name;
    sk::ScrollView* view = runningMap()->getScrollView();
    // Centre the widget on screen, as a player's drag would.
    const float h = view->getInnerContainerSize().height - view->getContentSize().height;
    // Lower edge of the visible part, measured from the map's bottom, while the scroll percentage
    // counts from the top. With a view of 960 and a map of 2000, h is 1040; a widget at 1500 gives
    // 1020 and about 1.9 percent, one at 200 is clamped to 0 and gives 100 percent. The map must
    // be taller than the view, since h is the divisor.
    const float top = std::clamp(target->getPositionY() - view->getContentSize().height / 2, 0.0f, h);
    view->jumpToPercentVertical((1 - top / h) * 100);
    tapWidget(target);
}

void MapTest::tapWidget(const std::string& name)
{
    sk::Widget* target = widget(name);
    ASSERT_NE(target, nullptr) << name;
    tapWidget(target);
}

void MapTest::tapWidget(sk::Widget* target)
{
    // The point is in the widget's own space, so half its size is the centre, and the conversion
    // accounts for scrolling and scale.
    const sk::Size size = target->getContentSize();
    harness.tap(target->convertToWorldSpace({ size.width / 2, size.height / 2 }));
}

// A visible, non-empty bitmap line wins over the plain label. The casts give null for a missing
// widget, so the search falls through to "".
std::string MapTest::dialogText() const
{
    if (auto* line = dynamic_cast<sk::BitmapLabel*>(widget("BitmapLabel_content1"))) {
        if (line->isVisible() && !line->getStringValue().empty()) return line->getStringValue();
    }
    if (auto* text = dynamic_cast<sk::Label*>(widget("Label_content"))) return text->getStringValue();
    return {};
}

void MapTest::confirmDialog()
{
    tapWidget("Button_ok");
    harness.runSeconds(0.5f);
}

// Prefers the picture a button shows at the moment, then the first child that is a picture. The
// target must not be null.
std::string MapTest::pictureOf(const sk::Widget* target) const
{
    const sk::PictureView* picture = nullptr;
    if (const auto* button = dynamic_cast<const sk::Button*>(target)) picture = button->shownPicture();
    for (const sk::RefPtr<sk::Node>& child : target->getChildren())
        if (!picture) picture = dynamic_cast<const sk::PictureView*>(child.get());
    if (!picture || !picture->getFrame() || !picture->getFrame()->getTexture()) return {};
    const std::string path = picture->getFrame()->getTexture()->getPath();
    // The last "ui/" is taken, so a folder such as "gui/" earlier in the path doesn't matter:
    // "/x/gui/ui/level_bonus.png" gives "ui/level_bonus.png".
    const size_t ui = path.rfind("ui/");
    return ui == std::string::npos ? path : path.substr(ui);
}

// Counts exact name matches since the phone was installed, calls made during the launch included.
int MapTest::platformCalls(const std::string& method) const
{
    return static_cast<int>(std::count(javaCalls.begin(), javaCalls.end(), method));
}
