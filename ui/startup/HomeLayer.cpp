/*
 * Builds the title screen from its layout and decides where the player goes next. init() wires the
 * widgets and preloads the music; playing it and arming the idle timer wait until the enter
 * transition is over. From then on a tap, the timer or the back key can take the player away. They
 * share one timer under kIdleKey, which customer-service taps restart and the exit dialog
 * suspends. The profile's first-login flag picks story or map and keeps the timer off while it is
 * set.
 */
#include "ui/startup/HomeLayer.h"

#include "content/LevelManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/loop/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"
#include "online/DownloadManager.h"
#include "online/kvAnalysis.h"
#include "persistence/GameManager.h"
#include "platform/PlatformInfo.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/startup/MapScreens.h"
#include "ui/startup/StoryBeginLayer.h"

namespace {

constexpr const char* kIdleKey = "updateWaitting";
constexpr const char* kDeveloperCredit = "Skylark 2 - made with care by the Kelvora team";

// The translated text of `key`; empty without a profile.
std::string getString(const char* key)
{
    const GameManager* profile = GameManager::sharedGameManager();
    return profile ? profile->getString(key) : std::string();
}

// A missing profile counts as "not first", so a true result also proves that the profile exists.
bool isFirstStart()
{
    GameManager* profile = GameManager::sharedGameManager();
    return profile && profile->getIsFirstLogin();
}

// The operator whose players get the platform's own exit prompt and the more-games
// link. An unknown operator never matches, even where the translation is missing.
bool isExitPromptOperator()
{
    const kvAnalysis* analysis = kvAnalysis::sharedkvAnalysis();
    const std::string operators = analysis ? analysis->getKvOperators() : std::string();
    return !operators.empty() && operators == getString("chinamobile");
}

// Does nothing for a null widget, so a layout without that widget still works.
void onReleased(sk::Widget* widget, std::function<void()> action)
{
    if (!widget) return;
    widget->setTouchEnabled(true);
    sk::onTouchEnded(widget, std::move(action));
}

} // namespace

sk::RefPtr<HomeLayer> HomeLayer::create()
{
    return sk::createWithInit<HomeLayer>();
}

bool HomeLayer::init()
{
    if (!BaseLayer::init()) return false;
    const sk::RefPtr<sk::Widget> root = sk::LayoutReader::shared().widgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    // root_ is a bare pointer: the local reference keeps the layout alive until addWidget() below
    // hands it to the touch group.
    root_ = root;
    onReleased(root_, [this] { start(); });
    getTouchGroup()->addWidget(root_);

    // The cast gives null both for a missing name and for a widget of another type; either way the
    // step is skipped. The version is appended to the text the layout already holds.
    if (auto* version = dynamic_cast<sk::Label*>(root_->seekWidgetByName("Label_version")))
        version->setText(version->getStringValue() + PlatformInfo::getVersion());
    if (auto* kefu = dynamic_cast<sk::Label*>(root_->seekWidgetByName("Label_kefu"))) {
        kefu->setText(getString("kefudianhua"));
        onReleased(kefu, [this, kefu] { kefuTapped(*kefu); });
    }
    if (sk::Widget* moregame = root_->seekWidgetByName("Label_moregame")) {
        onReleased(moregame, [] { PlatformInfo::moregame(); });
        moregame->setEnabled(isExitPromptOperator());
    }
    for (const char* hidden : { "Label_help", "Label_about" })
        if (sk::Widget* widget = root_->seekWidgetByName(hidden)) widget->setVisible(false);

    root_->playAnimation("logo_show");
    root_->playAnimation("wait");
    sk::AudioEngine::shared().preloadBackgroundMusic(kMusic);
    // Taps arrive through the widgets wired above, not through the layer itself.
    setTouchEnabled(false);
    return true;
}

void HomeLayer::onEnterTransitionDidFinish()
{
    BaseLayer::onEnterTransitionDidFinish();
    GameManager* profile = GameManager::sharedGameManager();
    sk::AudioEngine& audio = sk::AudioEngine::shared();
    // Music that is already playing runs on instead of starting again from the top.
    if (profile && profile->getSoundEnable() && !audio.isBackgroundMusicPlaying())
        audio.playBackgroundMusic(kMusic, true);
    schedule4StoryBegin();
}

void HomeLayer::schedule4StoryBegin()
{
    if (isFirstStart()) return;
    scheduleOnce([this](float dt) { updateWaitting(dt); }, kIdleKey, kIdleSeconds);
}

void HomeLayer::updateWaitting(float)
{
    // true makes the film return to this screen instead of leading on to the first map.
    transition2Layer(StoryBeginLayer::create(true), false);
}

void HomeLayer::start()
{
    playClickedEffect();
    if (isFirstStart()) {
        // Safe to use unchecked because isFirstStart() was true. Clearing the flag here makes
        // later starts go to a map and lets the idle timer run.
        GameManager::sharedGameManager()->setIsFirstLogin(false);
        transition2Layer(StoryBeginLayer::create(false), false);
        return;
    }
    transition2Layer(createProgressMapScreen(), true);
}

void HomeLayer::kefuTapped(sk::Label& kefu)
{
    // A tap that keeps the player here is not idling: the film waits 8 s from the last one.
    unschedule(kIdleKey);
    schedule4StoryBegin();
    // The count rises before the test: taps 1 to 9 keep the text, the tenth swaps in the credit,
    // and later taps compare unequal and leave it there.
    if (++kefuTaps_ == kCreditTap) kefu.setText(kDeveloperCredit);
}

void HomeLayer::keyBackClicked()
{
    if (isExitPromptOperator()) {
        PlatformInfo::exitGame();
        return;
    }
    // Without this the film could replace the screen behind the open dialog. The dialog's second
    // callback arms the timer again with the full 8 s.
    unschedule(kIdleKey);
    const std::string content = getString("exitDialogContent");
    const auto dialog = Normal2BtnsDialogLayer::create(
        this, content.c_str(), nullptr, [this] { exit(); }, [this] { schedule4StoryBegin(); });
    if (dialog) dialog->DoModal();
}

void HomeLayer::exit()
{
    sk::Director::shared().end();
}
