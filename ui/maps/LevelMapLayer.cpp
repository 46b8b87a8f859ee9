/*
 * Builds a level map from a MapDescription and turns presses on its buttons into screens, dialogs
 * and payments. init loads the layout, binds the buttons, then fills in stars, coins and the
 * marker from the profile; the binding comes first because the filling uses the button list it
 * makes. Handlers read the available level and the star total at the moment of the press, so
 * progress needs no rebinding. The login reward and the achievement delegate wait for the entry
 * transition to finish, and onExit gives the delegate up again. Coin changes reach the label
 * through a check once a second.
 */
#include "ui/maps/LevelMapLayer.h"

#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutReader.h"
#include "online/RedemptionCodeManager.h"
#include "persistence/GameManager.h"
#include "persistence/SaveCommit.h"
#include "platform/PlatformInfo.h"
#include "ui/dialogs/HelpDialogLayer.h"
#include "ui/dialogs/LoginRewardDialogLayer.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/maps/MapEffects.h"
#include "ui/maps/MapLinks.h"
#include "ui/startup/CustomParticleWidgetReader.h"

#include <algorithm>

namespace {

constexpr float kSwitchTime = 0.4f;
constexpr float kSwitchScale = 5.0f;
constexpr float kLoginRewardDelay = 0.5f;
constexpr const char* kCoinCheck = "coinCheck";

GameManager& profile()
{
    return *GameManager::sharedGameManager();
}

int availableLevel()
{
    return LevelManager::sharedLevelManager()->getAvailableLevel();
}

std::string tr(const std::string& key)
{
    return profile().getString(key);
}

sk::RefPtr<sk::LayerColor> whiteCover(uint8_t opacity)
{
    return sk::LayerColor::create({ 255, 255, 255, opacity });
}

} // namespace

// The member is const, so its rewards and gates keep their addresses as long as the map lives. The
// button handlers rely on this: they hold references to those entries, not copies.
LevelMapLayer::LevelMapLayer(MapDescription description)
    : description(std::move(description))
{
}

// Fails without the layout or its scroll view, which later steps use unchecked. Other widgets may
// be missing; their pointers stay null and are tested where they are used.
bool LevelMapLayer::init()
{
    if (!BaseLayer::init()) return false;
    const sk::RefPtr<sk::Widget> layout
        = sk::LayoutReader::shared().widgetFromJsonFile(description.layoutFile);
    if (!layout) return false;
    root = layout;
    getTouchGroup()->addWidget(layout);
    scrollView_ = dynamic_cast<sk::ScrollView*>(root->seekWidgetByName("ScrollView_map"));
    if (!scrollView_) return false;
    switchButton = sk::findWidget<sk::Button>(scrollView_, description.switchButton);
    bubble_ = layoutWidget("Image_bubble");
    starLabel_ = dynamic_cast<sk::BitmapLabel*>(layoutWidget("BitmapLabel_starCount"));
    coinLabel_ = dynamic_cast<sk::BitmapLabel*>(layoutWidget("BitmapLabel_coinCount"));
    shine_ = mapWidget("Image_shine");
    pointer_ = mapWidget("Image_pointer");
    bindBarButtons();

    MapEffects::addSwitchArrows(*scrollView_, description.arrows);
    registerCustomParticleWidget();
    addLevelRing();
    bindLevelButtons();
    bindRewards();
    bindGates();
    for (const std::string& animation : description.animations)
        root->playAnimation(animation);

    // The bubble starts out stopped and hidden. One unlocked achievement step is enough to start
    // it, and the loop ends there so that the animation is not started a second time.
    if (bubble_) MapEffects::stopBubble(*bubble_);
    AchievementManager& achievements = *AchievementManager::sharedAchievementManager();
    for (size_t i = 0; i < achievements.getAchievements().size(); ++i) {
        if (achievements.getCurrentAchievementStepState(int(i)) != ACHIEVEMENT_UNLOCKED) continue;
        onAchievementStepsUnlocked();
        break;
    }

    // The stars come before the marker: a level with 0 stars gets its star pictures hidden here,
    // and setCurrentLevelButton then shows them again on the newest level.
    for (int level = description.firstLevel; level <= description.lastLevel; ++level)
        setLevelButtonStar(level, profile().getLevelStarCount(level));
    if (coinLabel_) coinLabel_->setText(std::to_string(std::max(profile().getCoinCount(), 0)));
    setCurrentStarCount(profile().getTotalStarCount());
    const int available = availableLevel();
    setCurrentLevelButton(available);
    scrollToCurrentLevel(available);
    schedule([this](float) { checkCoinCount(); }, kCoinCheck, 1.0f);
    return true;
}

// Searches the whole layout, bar included, while mapWidget searches the scroll view alone. Both
// return null while their starting widget is not set.
sk::Widget* LevelMapLayer::layoutWidget(const std::string& name) const
{
    return root ? root->seekWidgetByName(name) : nullptr;
}

sk::Widget* LevelMapLayer::mapWidget(const std::string& name) const
{
    return scrollView_ ? scrollView_->seekWidgetByName(name) : nullptr;
}

// The click sound is added here, so handlers passed in must not play it themselves.
void LevelMapLayer::onReleased(sk::Widget* widget, std::function<void()> handler)
{
    sk::onTouchEnded(widget, [this, handler = std::move(handler)] {
        playClickedEffect();
        handler();
    });
}

void LevelMapLayer::bindBarButtons()
{
    const auto coinsChanged = [this] { updateCurrentCoinCount_Callback(); };
    // The factories may return null, in which case the press does nothing beyond its sound.
    const auto open = [](const sk::RefPtr<BaseDialogLayer>& dialog) {
        if (dialog) dialog->DoModal();
    };
    // These buttons are looked up below the bar, not in the whole layout, because a name can occur
    // twice: the first map's pet reward in the scroll view is called "Button_pet" too.
    sk::Widget* bar = layoutWidget("Image_mapbg");
    onReleased(layoutWidget("Button_back"), [this] { keyBackClicked(); });
    onReleased(sk::findWidget<sk::Button>(bar, "Button_role"),
        [=, this] { open(createRoleScreen(this, coinsChanged)); });
    onReleased(sk::findWidget<sk::Button>(bar, "Button_pet"),
        [=, this] { open(createPetScreen(this, coinsChanged)); });
    onReleased(sk::findWidget<sk::Button>(bar, "Button_help"),
        [=, this] { open(HelpDialogLayer::create(this, coinsChanged)); });
    onReleased(
        sk::findWidget<sk::Button>(bar, "Button_share"), [=, this] { open(createAchievementScreen(this)); });
    onReleased(layoutWidget("Button_kefu"), [] { PlatformInfo::showKefuDialog(); });
    onReleased(layoutWidget("Button_duihuanma"),
        [] { RedemptionCodeManager::sharedRedemptionCodeManager()->showRedemptionCodeDialog(); });
}

// Adds the two particle effects the layout does not contain. Each needs its anchor widget, and
// without it the effect is left out.
void LevelMapLayer::addLevelRing()
{
    const sk::RefPtr<sk::Widget> ring = createParticleWidget("particle/levelRing.plist");
    if (ring && pointer_) {
        levelRing_ = ring;
        // One step below the pointer in z-order, so the pointer is drawn over the ring. The ring
        // gets its position later, in setCurrentLevelButton.
        scrollView_->addChild(ring, pointer_->getZOrder() - 1);
    }
    const sk::RefPtr<sk::Widget> sparkles = createParticleWidget("particle/swtichstars.plist");
    if (sparkles && switchButton) {
        sparkles->setPosition(switchButton->getPositionX(), switchButton->getPositionY() + 50);
        scrollView_->addChild(sparkles, switchButton->getZOrder());
    }
}

void LevelMapLayer::bindLevelButtons()
{
    for (int level = description.firstLevel; level <= description.lastLevel; ++level) {
        sk::Button* button = sk::findWidget<sk::Button>(scrollView_, "Button_level_" + std::to_string(level));
        // A missing button is stored as null to keep the list aligned: a level's index is its
        // number minus firstLevel, so level 33 on a map starting at 31 is at index 2.
        levelButtons_.push_back(button);
        if (!button) continue;
        button->setTag(level);
        onReleased(button, [this, level] {
            // A level beyond the available one still clicks but does not open.
            if (level <= availableLevel()) enterLevel(level);
        });
    }
}

// Collects the numbered buttons, then gives each reward button its handler and its starting look:
// disabled when already taken, a finger when ready, unchanged when still out of reach. The last
// kind stays pressable, because a press explains what is missing.
void LevelMapLayer::bindRewards()
{
    const auto collect
        = [this](const char* format, const std::vector<int>& numbers, std::vector<sk::Button*>& list) {
              for (int n : numbers) {
                  sk::Button* button = sk::findWidget<sk::Button>(scrollView_, format + std::to_string(n));
                  if (button) button->setTag(n);
                  list.push_back(button);
              }
          };
    collect("Button_invincible_", description.invincibleButtons, invincibleButtons_);
    collect("Button_coin_", description.coinButtons, coinButtons_);
    collect("Button_bonus_", description.bonusButtons, bonusButtons_);

    const int available = availableLevel();
    for (const MapReward& reward : description.rewards) {
        sk::Button* button = sk::findWidget<sk::Button>(scrollView_, reward.button);
        if (!button) continue;
        // The stored handler has no click sound: onReleased adds it for touches and pressReward
        // plays it for calls from code, so it is heard once either way.
        rewardHandlers_[reward.button] = [this, &reward, button] { rewardPressed(reward, button); };
        onReleased(button, rewardHandlers_[reward.button]);
        if (reward.taken())
            button->setEnabled(false);
        else if (available >= reward.readyLevel)
            MapEffects::showFinger(*button);
    }
}

// Both buttons of a gate lead to the same bonus level and the same star check; they differ in
// whether a dialog asks before entering.
void LevelMapLayer::bindGates()
{
    for (const BonusGate& gate : description.gates) {
        onReleased(
            sk::findWidget<sk::Button>(scrollView_, "Button_bonus_" + std::to_string(gate.bonusButton)),
            [this, &gate] { gatePressed(gate, false); });
        onReleased(sk::findWidget<sk::Button>(
                       scrollView_, "Button_invincible_" + std::to_string(gate.invincibleButton)),
            [this, &gate] { gatePressed(gate, true); });
    }
}

// An unknown name, or a reward whose button was not in the layout, does nothing and makes no
// sound.
void LevelMapLayer::pressReward(const std::string& name)
{
    const auto found = rewardHandlers_.find(name);
    if (found == rewardHandlers_.end()) return;
    playClickedEffect();
    found->second();
}

// Nothing is paid by the press itself. A reward that is not ready gets an explanation without a
// confirm step; a ready one is paid in the dialog's confirm step, which also disables the button.
void LevelMapLayer::rewardPressed(const MapReward& reward, sk::Widget* button)
{
    if (availableLevel() < reward.readyLevel) {
        showMessage(reward.notReadyKey1, reward.notReadyKey2, {});
        return;
    }
    showMessage(reward.readyKey, "", [&reward, button] {
        const SaveCommit commit; // paid once: what it gives and its taken mark land together
        reward.pay();
        button->setEnabled(false);
    });
}

void LevelMapLayer::gatePressed(const BonusGate& gate, bool askFirst)
{
    // Exactly the required number is enough: with a gate at 21 stars, 20 brings up the message and
    // 21 lets the player through.
    if (profile().getTotalStarCount() < gate.stars) {
        showMessage("needMoreStarContent", "", {});
        return;
    }
    if (!askFirst) {
        enterLevel(gate.level);
        return;
    }
    const std::string text1 = tr("toGetInvinciblesRewardContent1");
    const std::string text2 = tr("toGetInvinciblesRewardContent2");
    const int level = gate.level;
    if (const auto dialog = Normal2BtnsDialogLayer::create(
            this, text1.c_str(), text2.c_str(), [this, level] { enterLevel(level); }, {}))
        dialog->DoModal();
}

// The translated texts are held in local strings so that the character pointers stay valid while
// the dialog is created and opened. An empty second key becomes a null pointer, not an empty text.
void LevelMapLayer::showMessage(
    const std::string& key1, const std::string& key2, std::function<void()> confirm)
{
    const std::string text1 = tr(key1);
    const std::string text2 = key2.empty() ? std::string() : tr(key2);
    if (const auto dialog = Normal1BtnDialogLayer::create(
            this, text1.c_str(), key2.empty() ? nullptr : text2.c_str(), std::move(confirm)))
        dialog->DoModal();
}

// Does not check whether the level is open; callers decide that first, by available level or by
// stars. The current level is stored before the pre-game screen is created, so it is already in
// place at that time.
void LevelMapLayer::enterLevel(int level)
{
    LevelManager::sharedLevelManager()->setCurrentLevel(level);
    transition2Layer(createPreGameScreen(), true);
}

void LevelMapLayer::keyBackClicked()
{
    transition2Layer(createHomeScreen(), true);
}

// The range test also guards the index into levelButtons_. With 2 stars, for example, the three
// star widgets become visible, the first two get the small star picture and the third keeps the
// picture it has.
void LevelMapLayer::setLevelButtonStar(int level, int stars)
{
    if (level < description.firstLevel || level > description.lastLevel || stars > 3) return;
    sk::Button* button = levelButtons_[level - description.firstLevel];
    if (!button) return;
    for (int n = 1; n <= 3; ++n) {
        sk::Widget* star = button->seekWidgetByName("Image_star" + std::to_string(n));
        if (!star) continue;
        star->setVisible(stars > 0);
        if (n <= stars)
            if (auto* image = dynamic_cast<sk::Image*>(star)) image->loadTexture("ui/star_small.png");
    }
    // A level without stars keeps its present face. From 1 star up, the face depends on whether
    // the count is a full 3, with a separate pair of pictures for boss levels.
    if (stars <= 0) return;
    const bool perfect = stars == 3;
    if (levels::isBossLevel(level))
        button->loadTextureNormal(perfect ? "ui/boss_unlock.png" : "ui/boss_lock.png");
    else
        button->loadTextureNormal(perfect ? "ui/level_unlock.png" : "ui/level_lock.png");
}

// A level outside this map and a level whose button is missing are treated alike: the marks are
// disabled and nothing else changes.
void LevelMapLayer::setCurrentLevelButton(int level)
{
    sk::Widget* marks[] = { pointer_, levelRing_, shine_ };
    const bool here = level >= description.firstLevel && level <= description.lastLevel;
    sk::Button* button = here ? levelButtons_[level - description.firstLevel] : nullptr;
    for (sk::Widget* mark : marks)
        if (mark) mark->setEnabled(button != nullptr);
    if (!button) return;
    button->loadTextureNormal(levels::isBossLevel(level) ? "ui/boss_lock.png" : "ui/level_lock.png");
    // The newest level shows its star widgets even with none earned, unlike other levels at 0
    // stars.
    for (int n = 1; n <= 3; ++n)
        if (sk::Widget* star = button->seekWidgetByName("Image_star" + std::to_string(n)))
            star->setVisible(true);
    for (sk::Widget* mark : marks)
        if (mark) mark->setPosition(button->getPosition());
    if (pointer_ && shine_) MapEffects::animateCurrentLevel(*button, *pointer_, *shine_);
}

// A closed gate shows progress against its price, such as "15/21" for 15 stars at a gate of 21. At
// 21 the lock and the count disappear and the button gets its open face.
void LevelMapLayer::setCurrentStarCount(int stars)
{
    stars = std::max(stars, 0);
    if (starLabel_) starLabel_->setText(std::to_string(stars));
    for (const BonusGate& gate : description.gates) {
        sk::Button* button
            = sk::findWidget<sk::Button>(scrollView_, "Button_bonus_" + std::to_string(gate.bonusButton));
        if (!button) continue;
        if (stars < gate.stars) {
            if (auto* label
                = dynamic_cast<sk::BitmapLabel*>(button->seekWidgetByName("BitmapLabel_lockstarCount")))
                label->setText(std::to_string(stars) + "/" + std::to_string(gate.stars));
            continue;
        }
        // An open gate shows neither the lock nor the count it was waiting for.
        for (const char* lockMark : { "Image_lockstar", "BitmapLabel_lockstarCount" })
            if (sk::Widget* mark = button->seekWidgetByName(lockMark)) mark->setVisible(false);
        button->loadTextureNormal("ui/level_bonus.png");
    }
}

// Aims to put the level's button in the middle of the view. h is the distance the map can scroll
// and t the wanted height of the view's lower edge, measured from the bottom of the map. The
// scroll percentage runs the other way, from 100 at the bottom to 0 at the top.
void LevelMapLayer::scrollToCurrentLevel(int available)
{
    // A map the player has not reached yet opens at its first level (and the way back).
    const int level = std::clamp(available, description.firstLevel, description.lastLevel);
    sk::Button* button = levelButtons_[level - description.firstLevel];
    if (!button) return;
    // The map is seen through its view, which leaves room for the bar and the header.
    const float visibleHeight = scrollView_->getContentSize().height;
    const float y = button->getPositionY();
    const float h = scrollView_->getInnerContainerSize().height - visibleHeight;
    // A button this high lies in the topmost screenful, so the view stays as it is. For a button
    // at or above 0 this also catches a map no taller than its view, where h is 0 or less and the
    // division below would fail.
    if (y >= h) return;
    // With a map 4000 high and a view of 1000, h is 3000. A button at 1500 gives t = 1000 and
    // about 66.7 percent; one at 300 would give -200, which is raised to 0 and means 100 percent,
    // the very bottom.
    const float t = std::max(y - visibleHeight / 2, 0.0f);
    scrollView_->scrollToPercentVertical((1 - t / h) * 100, 0.01f, false);
}

// The label's own text serves as the last known count, so no copy is kept. The count is raised to
// at least 0 here as in init; otherwise a negative one would differ from the shown "0" at each
// check and set off bursts every second.
void LevelMapLayer::checkCoinCount()
{
    if (!coinLabel_) return;
    const int coins = std::max(profile().getCoinCount(), 0);
    if (coins == sk::leadingInt(coinLabel_->getStringValue())) return;
    coinLabel_->setText(std::to_string(coins));
    // The label's position is relative to its parent, but the bursts are children of the touch
    // group, so it goes through world space. A label at x = 500 there gets bursts at 500, 400 and
    // 600.
    const sk::Vec2 at = getTouchGroup()->convertToNodeSpace(
        coinLabel_->getParent()->convertToWorldSpace(coinLabel_->getPosition()));
    for (float dx : { 0.0f, -100.0f, 100.0f })
        MapEffects::playCoinBurst(*getTouchGroup(), { at.x + dx, at.y });
}

// Reached through the achievement delegate, which this map is from the end of its entry transition
// until onExit. Steps unlocked before the map was built are found by init instead.
void LevelMapLayer::onAchievementStepsUnlocked()
{
    if (bubble_) MapEffects::startBubble(*bubble_);
}

void LevelMapLayer::onAchievementStepsGotReward()
{
    if (bubble_) MapEffects::stopBubble(*bubble_);
}

// Returns true once the dialog is built and scheduled, although it opens half a second later. The
// day is copied into the confirm step, so the coins paid are those of the day that was offered.
bool LevelMapLayer::offerLoginReward()
{
    GameManager& gm = profile();
    if (!gm.isLoginRewardDue()) return false;
    const int day = gm.getLoginCount();
    const auto dialog = LoginRewardDialogLayer::create(this, day, [day] {
        // Groups the coins and the raised login count into one save, as for the map's rewards.
        const SaveCommit commit;
        GameManager& paid = profile();
        paid.setCoinCount(paid.getCoinCount() + GameManager::getLoginRewardCoins(day));
        paid.addLoginCount(1);
    });
    if (!dialog) return false;
    // Marked after the dialog exists; if it cannot be created, the return above leaves the mark
    // untouched.
    gm.setGotLoginReward(true);
    // Kept by the map, not by the step: a step must not own nodes, whose release unschedules.
    loginRewardDialog_ = dialog;
    scheduleOnce(
        [this](float) {
            loginRewardDialog_->DoModal();
            loginRewardDialog_ = nullptr;
        },
        "loginReward", kLoginRewardDelay);
    return true;
}

void LevelMapLayer::onEnterTransitionDidFinish()
{
    BaseLayer::onEnterTransitionDidFinish();
    const bool loginRewardShown = offerLoginReward();
    AchievementManager::sharedAchievementManager()->setDelegate(this);
    achievementDelegate_ = true;
    enterMap(loginRewardShown);
    PlatformInfo::hideBannerAd();
}

void LevelMapLayer::onExit()
{
    // The flag is false if the entry transition never finished, and then there is nothing to undo.
    // Another screen may have become the delegate since, so it is cleared only while it still
    // points here.
    if (achievementDelegate_) {
        AchievementManager& achievements = *AchievementManager::sharedAchievementManager();
        if (achievements.getDelegate() == this) achievements.setDelegate(nullptr);
        achievementDelegate_ = false;
    }
    BaseLayer::onExit();
}

// The white cover fades in while this map grows to five times its size. The next map is created
// after that, by the last step of the sequence at the end.
void LevelMapLayer::switchMap(std::function<sk::RefPtr<LevelMapLayer>()> createNext)
{
    const sk::RefPtr<sk::LayerColor> cover = whiteCover(0);
    addChild(cover, kSwitchZOrder);
    cover->runAction(sk::FadeIn::create(kSwitchTime));
    const auto open = [this, cover, createNext = std::move(createNext)] {
        const sk::RefPtr<LevelMapLayer> next = createNext();
        if (!next) {
            // The other map cannot be built (its files are missing): stay on this one.
            cover->removeFromParent();
            setScale(1.0f);
            return;
        }
        next->setScale(kSwitchScale);
        transition2Layer(next, true);
        // The first cover belongs to the old map, so the new one gets its own, starting fully
        // white. It fades while the map shrinks from 5 to 1, then removes itself.
        const sk::RefPtr<sk::LayerColor> fade = whiteCover(255);
        next->addChild(fade, kSwitchZOrder);
        fade->runAction(sk::Sequence::create({ sk::FadeOut::create(kSwitchTime), sk::RemoveSelf::create() }));
        next->runAction(sk::ScaleTo::create(kSwitchTime, 1.0f));
    };
    runAction(
        sk::Sequence::create({ sk::ScaleTo::create(kSwitchTime, kSwitchScale), sk::CallFunc::create(open) }));
}
