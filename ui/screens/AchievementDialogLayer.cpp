/*
 * Shows achievement progress and pays out reached steps. init finds the panels, refuses the layout
 * if one lacks its collect button, then fills each through refreshItem. A press on a collect
 * button checks the step's state, books coins and step together, starts the flying coins and
 * refreshes the panel and the coin count; after a last step it also runs celebrateFinish. Items
 * are numbered from 1 while items_ and kAchievementNames count from 0, so lookups use item - 1.
 */
#include "ui/screens/AchievementDialogLayer.h"

#include "content/AchievementManager.h"
#include "engine/actions/Actions.h"
#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "persistence/GameManager.h"
#include "persistence/SaveCommit.h"
#include "platform/PlatformInfo.h"
#include "ui/screens/AchievementCelebration.h"
#include "ui/screens/CoinLabel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kCancelHandler = "button_cancel_touchEvent";
constexpr const char* kFullBar = "ui/achievement_star3.png";
constexpr const char* kOkPicture = "ui/achievement_ok.png";
constexpr const char* kOkHighlightPicture = "ui/achievement_ok_highlight.png";
// Waits before each of the four fireworks of a finished achievement.
constexpr float kFireworkWaits[] = { 1.0f, 0.6f, 1.0f, 0.8f };

void setLabel(sk::Widget* widget, const std::string& text)
{
    // The cast also yields null for a null widget, so a label the layout lacks is skipped.
    if (auto* label = dynamic_cast<sk::BitmapLabel*>(widget)) label->setText(text);
}

std::string translated(const char* key)
{
    const GameManager* profile = GameManager::sharedGameManager();
    return profile ? profile->getString(key) : std::string();
}

} // namespace

sk::RefPtr<AchievementDialogLayer> AchievementDialogLayer::create(
    BaseLayer* owner, DialogCallback closeSelector)
{
    return sk::createWithInit<AchievementDialogLayer>(owner, std::move(closeSelector));
}

bool AchievementDialogLayer::init(BaseLayer* owner, DialogCallback closeSelector)
{
    if (!BaseDialogLayer::init(kLayoutFile, owner)) return false;
    onReleased("Button_back", [this] { button_back_touchEvent(); });
    onReleased("Button_share", [this] { button_share_touchEvent(); });
    sk::Widget* list = findWidget("ScrollView_achievement");
    coinLabel_ = findWidget("BitmapLabel_coinCount");
    if (!list || !coinLabel_) return false;
    for (int item = 1; item <= kItemCount; ++item) {
        // Each panel holds children of the same names, so the button is searched for within its
        // panel, not in the whole list.
        sk::Widget* panel = list->seekWidgetByName("Button_achievement" + std::to_string(item));
        sk::Widget* ok = panel ? panel->seekWidgetByName("Button_ok") : nullptr;
        if (!ok) return false;
        items_[item - 1] = panel;
        ok->setTag(item);
        sk::onTouchEnded(ok, [this, item] { button_ok_touchEvent(item); });
    }
    closeSelector_ = std::move(closeSelector);
    // refreshItem uses items_ without a null check, so it may run only once the lookups above have
    // succeeded.
    for (int item = 1; item <= kItemCount; ++item)
        refreshItem(item);
    updateCurrentCoinCount_Callback();
    setKeypadEnabled(true);
    PlatformInfo::showBannerAd();
    return true;
}

void AchievementDialogLayer::refreshItem(int item)
{
    const std::string name = kAchievementNames[item - 1];
    const AchievementManager& achievements = *AchievementManager::sharedAchievementManager();
    sk::Widget* panel = items_[item - 1];
    auto* bar = dynamic_cast<sk::ProgressBar*>(panel->seekWidgetByName("ProgressBar_star"));
    auto* ok = dynamic_cast<sk::Button*>(panel->seekWidgetByName("Button_ok"));
    sk::Widget* reward = panel->seekWidgetByName("BitmapLabel_coin");
    sk::Widget* description = panel->seekWidgetByName("BitmapLabel_description");

    const int current = achievements.getAchievementCurrentStep(name);
    const int total = achievements.getAchievementTotalStep(name);
    // Without steps the division would have a zero divisor; then, as with a count beyond the
    // total, this block leaves the bar and progress text as they are.
    if (bar && total != 0 && current <= total) {
        const int percent = static_cast<int>(static_cast<double>(current - 1) / total * 100.0);
        bar->setPercent(percent);
        if (percent == 100) bar->loadTexture(kFullBar);
        setLabel(panel->seekWidgetByName("BitmapLabel_progress"),
            std::to_string(current) + "/" + std::to_string(total));
    }
    if (achievements.isAchievementFinished(name)) {
        setLabel(reward, "0");
        setLabel(description, translated("achievement_finished"));
        // This stops the pulse but loads the plain picture, so the highlighted picture must be
        // loaded after it; a finished item thus looks lit but stays still.
        setOkHighlighted(ok, false);
        if (bar) {
            bar->setPercent(100);
            bar->loadTexture(kFullBar);
        }
        if (ok) ok->loadTextureNormal(kOkHighlightPicture);
        return;
    }
    const AchievementStep step = achievements.getCurrentAchievementStep(name);
    setLabel(reward, std::to_string(std::max(0, step.reward)));
    const bool reached = achievements.getCurrentAchievementStepState(name) == ACHIEVEMENT_UNLOCKED;
    setLabel(description, reached ? translated("achievement_unlocked") : step.description);
    setOkHighlighted(ok, reached);
}

void AchievementDialogLayer::setOkHighlighted(sk::Button* ok, bool highlighted)
{
    if (!ok) return;
    // A refresh of an item already highlighted must not stack a second pulse.
    ok->stopAllActions();
    // The pulse may have been stopped halfway, between 1.0 and 1.1, so the size is reset.
    ok->setScale(1.0f);
    if (!highlighted) {
        ok->loadTextureNormal(kOkPicture);
        return;
    }
    ok->loadTextureNormal(kOkHighlightPicture);
    ok->runAction(sk::RepeatForever::create(sk::Sequence::create({
        sk::EaseAction::create(sk::ScaleTo::create(0.5f, 1.1f), sk::Easing::SineOut),
        sk::EaseAction::create(sk::ScaleTo::create(0.2f, 1.0f), sk::Easing::SineIn),
    })));
}

void AchievementDialogLayer::button_ok_touchEvent(int item)
{
    playClickedEffect();
    const std::string name = kAchievementNames[item - 1];
    AchievementManager& achievements = *AchievementManager::sharedAchievementManager();
    GameManager* profile = GameManager::sharedGameManager();
    // Only an unlocked step pays; in any other state the press ends with its click sound.
    if (!profile || achievements.getCurrentAchievementStepState(name) != ACHIEVEMENT_UNLOCKED) return;
    // Read before getRewardCurrentAchievementStep below, which takes the step; afterwards the
    // current step may be the next one, with another reward.
    const int reward = achievements.getCurrentAchievementStep(name).reward;
    const SaveCommit commit; // paid once: the coins and the taken step land together
    profile->setCoinCount(profile->getCoinCount() + reward);
    achievements.getRewardCurrentAchievementStep(name);

    const int coins = flyingCoinCount(reward);
    if (const sk::Widget* icon = items_[item - 1]->seekWidgetByName("Image_13"))
        flyCoins(this, inDialogSpace(icon), coins);
    refreshItem(item);
    updateCurrentCoinCount_Callback();
    if (const sk::Widget* grid = findWidget("Image_grid")) {
        const sk::Vec2 at = grid->getParent()->convertToWorldSpace(grid->getPosition());
        for (const float dx : { 0.0f, -100.0f, 100.0f })
            addParticleAt(this, "particle/coin.plist", { at.x + dx, at.y });
    }
    if (achievements.isAchievementFinished(name)) celebrateFinish(item);
}

// Turns the widget's position, which is in its parent's space, into a world point and takes off
// the running scene's own offset. With the scene at (0, 80), a world point of (300, 480) becomes
// (300, 400). The result fits the dialog's space as long as the dialog itself is not offset or
// scaled within the scene.
sk::Vec2 AchievementDialogLayer::inDialogSpace(const sk::Widget* widget) const
{
    const sk::Node* parent = widget->getParent();
    sk::Vec2 point = parent ? parent->convertToWorldSpace(widget->getPosition()) : widget->getPosition();
    if (const sk::Scene* scene = sk::Director::shared().getRunningScene()) point -= scene->getPosition();
    return point;
}

void AchievementDialogLayer::celebrateFinish(int item)
{
    if (sk::Widget* bar = items_[item - 1]->seekWidgetByName("ProgressBar_star")) {
        // The bar jumps to about twice its size in 0.1 s and bounces down to 0.85 by 0.8, where it
        // stays.
        bar->runAction(sk::Sequence::create({
            sk::ScaleTo::create(0.1f, 2.05f, 2.0f),
            sk::EaseAction::create(sk::ScaleTo::create(0.8f, 0.85f, 0.8f), sk::Easing::BounceOut),
        }));
    }
    std::vector<sk::RefPtr<sk::FiniteTimeAction>> show;
    // The waits add up, since the actions run in sequence: fireworks start 1.0, 1.6, 2.6 and 3.4 s
    // after the sequence begins. It runs on the dialog and ends with it, so the captured pointer
    // stays valid.
    for (const float wait : kFireworkWaits) {
        show.push_back(sk::DelayTime::create(wait));
        show.push_back(sk::CallFunc::create([this] { launchFirework(this); }));
    }
    runAction(sk::Sequence::create(std::move(show)));
}

void AchievementDialogLayer::updateCurrentCoinCount_Callback()
{
    const GameManager* profile = GameManager::sharedGameManager();
    setLabel(coinLabel_, std::to_string(std::max(0, profile ? profile->getCoinCount() : 0)));
}

void AchievementDialogLayer::button_back_touchEvent()
{
    // Closing starts once: the back key, like the buttons, is done with the dialog from here.
    setKeypadEnabled(false);
    closeAndFireOwnerCallback(closeSelector_, kCancelHandler);
}

void AchievementDialogLayer::keyBackClicked()
{
    setKeypadEnabled(false);
    // The owner's callback fires before HideModal, while the dialog is still up; the keypad was
    // switched off first so that a second back press does not fire it again.
    fireOwnerCallback(closeSelector_, kCancelHandler);
    HideModal();
    PlatformInfo::hideBannerAd();
}

void AchievementDialogLayer::button_share_touchEvent()
{
    playClickedEffect();
    PlatformInfo::share();
}
