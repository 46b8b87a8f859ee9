/*
 * Builds the stage that dialog tests run on and the helpers they observe it with. The constructor
 * installs a recording platform side, launches the game and puts an owner screen into a fresh
 * scene; the destructor takes the shared singletons down again so that the next test starts clean.
 * In between, tests tap widgets by name and read back counters: owner callbacks, platform calls,
 * sound effects and shown pictures.
 */
#include "tests/dialogs/DialogFixture.h"

#include "content/RoleManager.h"
#include "content/ShareReward.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/UserDefault.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/desktop/DesktopJavaCall.h"
#include "ui/base/BaseScene.h"

#include <algorithm>
#include <memory>

namespace {

// The desktop's Java side, noting the name of every method asked for.
class RecordingPhone : public JavaCall {
public:
    // Keeps a reference to the caller's list, so that list must outlive this object.
    RecordingPhone(const std::string& dataDir, std::vector<std::string>& calls)
        : desktop_({ "dialog-test-device", dataDir })
        , calls_(calls)
    {
    }

    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override
    {
        // Noted before the call is passed on, so a method counts as asked for whatever the desktop
        // side answers.
        calls_.push_back(method.name);
        return desktop_.callStatic(method, argument);
    }

private:
    DesktopJavaCall desktop_;
    std::vector<std::string>& calls_;
};

} // namespace

bool OwnerScreen::init()
{
    if (!BaseLayer::init()) return false;
    const sk::RefPtr<sk::Panel> below = sk::Panel::create();
    below->setName("Panel_below");
    // Covers the whole 640 x 960 design area, so a touch that a dialog lets through lands here
    // wherever it falls.
    below->setContentSize({ 640, 960 });
    below->setTouchEnabled(true);
    below->addTouchEventListener([this](sk::Widget*, sk::TouchEventType type) {
        // Counts finished touches only, so one tap adds one.
        if (type == sk::TouchEventType::Ended) ++touchesBelow;
    });
    getTouchGroup()->addWidget(below);
    return true;
}

DialogTest::DialogTest()
{
    // Installed before the launch, so that platform calls made while the game starts already go
    // through the recorder.
    JavaCall::install(std::make_unique<RecordingPhone>(harness.dataDir(), javaCalls));
    harness.launch();
    screen = sk::createWithInit<OwnerScreen>();
    const sk::RefPtr<BaseScene> scene = BaseScene::create();
    scene->addChild(screen);
    harness.director().replaceScene(scene);
    // Lets the new scene run a frame before the test body starts.
    harness.runFrames(1);
}

// The singletons outlive a single test, so each is purged here, or its state would leak into the
// next one. The recording platform side must go as well: it refers to javaCalls, a member that is
// destroyed once this body ends.
DialogTest::~DialogTest()
{
    ShareReward::clearPending();
    RoleManager::purgeRoleManager();
    if (GameManager* profile = GameManager::sharedGameManager()) profile->purgeGameManager();
    UserDefaultEncrypt::purgeSharedUserDefault();
    sk::UserDefault::purge();
    JavaCall::install(nullptr);
}

DialogCallback DialogTest::callback(const std::string& name)
{
    // Takes a copy of the name but a bare pointer to the fixture, so the callback may not be run
    // after the test ends. The map starts a new name at 0 before adding one.
    return [this, name] { ++calls_[name]; };
}

int DialogTest::callCount(const std::string& name) const
{
    // Looks the name up with find, as operator[] would insert it and is not available on a const
    // map; a callback that never ran counts 0.
    const auto found = calls_.find(name);
    return found == calls_.end() ? 0 : found->second;
}

int DialogTest::platformCalls(const std::string& method) const
{
    return static_cast<int>(std::count(javaCalls.begin(), javaCalls.end(), method));
}

sk::Vec2 DialogTest::centreOf(const std::string& name) const
{
    const sk::Node* node = harness.findByName(name);
    EXPECT_NE(node, nullptr) << name;
    // EXPECT records the failure but does not return, so this guard is needed before the node is
    // used.
    if (!node) return {};
    const sk::Size size = node->getContentSize();
    // Half the content size is the centre in the node's own space; the conversion then takes in
    // the parents' positions and scales.
    return node->convertToWorldSpace({ size.width / 2, size.height / 2 });
}

void DialogTest::tapWidget(const std::string& name)
{
    harness.tap(centreOf(name));
}

std::vector<std::string> DialogTest::effectsPlayed() const
{
    std::vector<std::string> effects;
    for (const sk::AudioEvent& event : harness.audio().events())
        if (event.kind == sk::AudioEvent::Kind::PlayEffect) effects.push_back(event.path);
    return effects;
}

std::string DialogTest::pictureOf(const std::string& name) const
{
    const sk::Node* widget = harness.findByName(name);
    EXPECT_NE(widget, nullptr) << name;
    // A missing widget has already failed the test; the overload accepts null and returns an empty
    // string.
    return pictureOf(widget);
}

std::string DialogTest::pictureOf(const sk::Node* widget) const
{
    if (!widget) return {};
    const sk::PictureView* picture = nullptr;
    // A button is asked for the picture it shows at the moment, which can change with its state.
    if (const auto* button = dynamic_cast<const sk::Button*>(widget)) picture = button->shownPicture();
    // Otherwise the first direct child that is a picture counts; once one is found, the remaining
    // children are passed over.
    for (const sk::RefPtr<sk::Node>& child : widget->getChildren())
        if (!picture) picture = dynamic_cast<const sk::PictureView*>(child.get());
    // Picture, frame and texture may each be missing, and any gap gives an empty path instead of a
    // crash.
    if (!picture || !picture->getFrame() || !picture->getFrame()->getTexture()) return {};
    return picture->getFrame()->getTexture()->getPath();
}

void DialogTest::setSound(bool on)
{
    GameManager::sharedGameManager()->setSoundEnable(on);
}
