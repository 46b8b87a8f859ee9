/*
 * Fills a layout loaded from JSON with the saved profile, the current role and the two pet slots,
 * and keeps it current while the player prepares a run. init looks the widgets up once and keeps
 * plain pointers, which are null for names the layout lacks, so code that uses them directly tests
 * them first. The show functions hold no state of their own: they reread the managers, and the
 * callbacks of the role and pet screens call those whose values may have changed. Confirming
 * lowers a two-part curtain that ends in startRun, and reopen lifts it again when the run cannot
 * be made.
 */
#include "ui/screens/GameConfirmLayer.h"

#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutReader.h"
#include "persistence/GameManager.h"
#include "persistence/SaveCommit.h"
#include "platform/PlatformInfo.h"
#include "ui/base/BaseScene.h"
#include "ui/dialogs/TipDialogLayer.h"
#include "ui/maps/MapLinks.h"
#include "ui/screens/CoinLabel.h"
#include "ui/screens/LevelupEffect.h"
#include "ui/screens/RoleDialogLayer.h"
#include "ui/screens/ScreenLinks.h"
#include "ui/startup/MapScreens.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

constexpr int kCurtainZOrder = 2;
// The curtain halves are not kept as members; reopen finds them again by these two tags.
constexpr int kCurtainUpperTag = 10103;
constexpr int kCurtainLowerTag = 10104;
// Seconds in which each half slides its 480 units.
constexpr float kCurtainTime = 0.6f;
constexpr sk::Color3B kGrey { 166, 166, 166 };

// Puts one number into a printf pattern, which must contain exactly one int conversion:
// "ui/role_head%d.png" with 2 gives "ui/role_head2.png". Text beyond 63 characters is cut off.
std::string numbered(const char* format, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// 1 to 4 for the four roles, 1 for anything else.
int roleNumber(int type)
{
    // Role types count from 0 and the picture names from 1, so type 2 gives 3.
    return isRoleType(type) ? type + 1 : 1;
}

constexpr float kFingerGap = 8; // between the hint finger's tip and the button it points at

} // namespace

sk::RefPtr<GameConfirmLayer> GameConfirmLayer::create()
{
    return sk::createWithInit<GameConfirmLayer>();
}

bool GameConfirmLayer::init()
{
    if (!BaseLayer::init()) return false;
    // A layout that does not load does not fail init: root_ stays null and the screen is still
    // created.
    const sk::RefPtr<sk::Widget> root = sk::LayoutReader::shared().widgetFromJsonFile(kLayoutFile);
    root_ = root;
    if (root) touchGroup_->addWidget(root);
    // Has to come before the show calls below, which write through the pointers it fills.
    findWidgets();
    if (bubble_) {
        // Stretches the bubble to 1.2 of its height in 0.3 seconds, lets it bounce back within a
        // second, and repeats for as long as the bubble exists, even while updateBubble hides it.
        bubble_->runAction(sk::RepeatForever::create(sk::Sequence::create({
            sk::ScaleTo::create(0.3f, 1.0f, 1.2f),
            sk::EaseAction::create(sk::ScaleTo::create(1.0f, 1.0f, 1.0f), sk::Easing::BounceOut),
        })));
    }
    initDemo();
    showFingerAnimation(upgradeButton_);
    showCount(coinLabel_, GameManager::sharedGameManager()->getCoinCount());
    showRecords();
    showRoleHeadAndName();
    showCurrentRolePets();
    showRoleLevel();
    showUpgradePrice();
    showPetSlots();
    updateCurrentCoinCountAndItems_Callback();
    // Both timers run once a second under their own names. The first passes the coin label to
    // checkCoinCount; the second rereads the coins and item counts, so a change made elsewhere in
    // the profile shows up about a second later at most.
    schedule([this](float dt) { updateCoins(dt); }, "updateCoins", 1.0f);
    schedule([this](float) { updateCurrentCoinCountAndItems_Callback(); }, "updateItems", 1.0f);
    addLevelupEffect(this);
    if (root_) root_->playAnimation("wait");
    PlatformInfo::showBannerAd();
    return true;
}

// Searches the role, pet and tool panels separately, because Button_left and Button_right are
// looked up in both the pet and the tool block and a search from the root could not tell them
// apart. The pointers own nothing and are valid only while the layout stays in the touch group.
void GameConfirmLayer::findWidgets()
{
    sk::Widget* roleBack = sk::findWidget(root_, "Image_role_back");
    sk::Widget* petBlock = sk::findWidget(root_, "Image_pet_block");
    sk::Widget* toolBlock = sk::findWidget(root_, "Image_tool_block");
    sk::onTouchEnded(sk::findWidget(root_, "Button_back"), [this] { button_back_touchEvent(); });
    roleButton_ = sk::findWidget<sk::Button>(roleBack, "Button_role");
    sk::onTouchEnded(roleButton_, [this] { button_role_touchEvent(); });
    leftPetButton_ = sk::findWidget<sk::Button>(petBlock, "Button_left");
    rightPetButton_ = sk::findWidget<sk::Button>(petBlock, "Button_right");
    // Both slots open the same pet screen; which one was tapped is not passed on.
    sk::onTouchEnded(leftPetButton_, [this] { button_pet_touchEvent(); });
    sk::onTouchEnded(rightPetButton_, [this] { button_pet_touchEvent(); });
    rightItemButton_ = sk::findWidget<sk::Button>(toolBlock, "Button_right");
    leftItemButton_ = sk::findWidget<sk::Button>(toolBlock, "Button_left");
    upgradeButton_ = sk::findWidget<sk::Button>(roleBack, "Button_role_upgrade");
    sk::onTouchEnded(upgradeButton_, [this] { button_role_upgrade_touchEvent(); });
    sk::onTouchEnded(sk::findWidget(root_, "Button_confirm"), [this] { button_confirm_touchEvent(); });

    coinLabel_ = sk::findWidget<sk::BitmapLabel>(root_, "BitmapLabel_coinCount");
    highScoreLabel_ = sk::findWidget<sk::BitmapLabel>(roleBack, "BitmapLabel_highScore");
    distanceLabel_ = sk::findWidget<sk::BitmapLabel>(roleBack, "BitmapLabel_distance");
    totalKillLabel_ = sk::findWidget<sk::BitmapLabel>(roleBack, "BitmapLabel_totalKill");
    levelLabel_ = sk::findWidget<sk::BitmapLabel>(roleBack, "BitmapLabel_level");
    nameImage_ = sk::findWidget<sk::Image>(roleBack, "Image_name");
    roleLevelLabel_ = sk::findWidget<sk::BitmapLabel>(roleBack, "BitmapLabel_role_level");
    priceLabel_ = sk::findWidget<sk::BitmapLabel>(roleBack, "BitmapLabel_spendRoleupgrade");
    rightItemCountLabel_ = sk::findWidget<sk::BitmapLabel>(root_, "BitmapLabel_toolCount_right");
    leftItemCountLabel_ = sk::findWidget<sk::BitmapLabel>(root_, "BitmapLabel_toolCount_left");
    bubble_ = sk::findWidget<sk::Image>(petBlock, "Image_bubble");
}

void GameConfirmLayer::onEnter()
{
    BaseLayer::onEnter();
    const GameManager* profile = GameManager::sharedGameManager();
    // The guide needs the pet reward, an unset done flag and an available level of exactly 2, so a
    // player who is already at level 3 does not see it. Since onEnter can run more than once, it
    // is the flag set in button_pet_touchEvent that ends the repeats.
    if (profile->isGotPetReward() && !profile->isGameComfirmGuideDone()
        && LevelManager::sharedLevelManager()->getAvailableLevel() == 2)
        showGuide();
}

void GameConfirmLayer::showGuide()
{
    // The tip's callback is the slot button's own handler, so following the guide opens the pet
    // screen and marks the guide as done in one go.
    const sk::RefPtr<TipDialogLayer> tip = TipDialogLayer::create(this, [this] { button_pet_touchEvent(); });
    if (!tip) return;
    // Fixed coordinates, not read from the layout: moving the pet slots there does not move this
    // opening.
    tip->setBlackBgWithSegmentTransparentArea({ 130, 308 }, { 206, 308 }, 107);
    tip->setTipLabelContent(GameManager::sharedGameManager()->getString("confirmLayerTip1"), { 320, 600 });
    tip->DoModal();
    tip->setScale(5.0f);
    // A plain pointer is enough, because the action runs on the tip itself and so cannot fire
    // after the tip is gone. A RefPtr in the lambda would make the tip hold itself through its own
    // action.
    TipDialogLayer* shown = tip;
    tip->runAction(sk::Sequence::create(
        { sk::ScaleTo::create(0.5f, 1.0f), sk::CallFunc::create([shown] { shown->setTipLabelVisible(); }) }));
}

void GameConfirmLayer::keyBackClicked()
{
    button_back_touchEvent();
}

void GameConfirmLayer::button_back_touchEvent()
{
    playClickedEffect();
    transition2Layer(createProgressMapScreen(), true);
}

void GameConfirmLayer::button_role_touchEvent()
{
    playClickedEffect();
    // The choice comes back through updateCurrentRole_Callback, which also closes the dialog.
    if (const auto roles = RoleDialogLayer::create(this, [this] { updateCurrentRole_Callback(); }, {}))
        roles->DoModal();
}

void GameConfirmLayer::button_pet_touchEvent()
{
    playClickedEffect();
    if (const auto pets = createPetScreen(this, [this] { updateCurrentPets_Callback(); })) pets->DoModal();
    GameManager* profile = GameManager::sharedGameManager();
    // Written only while the flag is unset, so later visits to the pet screen leave the profile
    // alone.
    if (!profile->isGameComfirmGuideDone()) profile->setGameComfirmGuideDone(true);
}

// Charges the number standing on the price label, so showUpgradePrice has to run after each change
// of role or level. With 500 coins and a shown price of 300, 200 coins remain, the role gains its
// level, and the label then gets the price of the next one. With 299 coins nothing changes.
void GameConfirmLayer::button_role_upgrade_touchEvent()
{
    playClickedEffect();
    GameManager* profile = GameManager::sharedGameManager();
    const int price = shownCount(priceLabel_);
    if (profile->getCoinCount() < price) return;
    // Declared before the first write and alive until the function returns, so both changes fall
    // within its scope.
    const SaveCommit commit; // the coins and the level land together
    profile->setCoinCount(profile->getCoinCount() - price);
    RoleManager* roles = RoleManager::sharedRoleManager();
    roles->upgradeRoleLevel(roles->getCurrentRoleType());
    showCount(coinLabel_, profile->getCoinCount());
    showRoleLevel();
    showUpgradePrice();
    showCurrentRolePets();
    // The finger has served its purpose after one successful upgrade.
    if (upgradeButton_ && upgradeButton_->getChildByTag(kFingerTag))
        upgradeButton_->removeChildByTag(kFingerTag);
    playLevelupEffect(this);
}

void GameConfirmLayer::button_confirm_touchEvent()
{
    playClickedEffect();
    // The back key and the confirm button are switched off for the 0.65 seconds until the
    // curtain's callback; otherwise a second tap could start another run or leave for the map
    // meanwhile. reopen switches both on again.
    setKeypadEnabled(false);
    if (auto* confirm = sk::findWidget(root_, "Button_confirm")) confirm->setTouchEnabled(false);
    const sk::RefPtr<sk::Sprite> upper = sk::Sprite::create("ui/loading1.jpg");
    const sk::RefPtr<sk::Sprite> lower = sk::Sprite::create("ui/loading2.jpg");
    // The curtain is only decoration: if either picture is missing, the run starts at once.
    if (!upper || !lower) return startRun();
    upper->setAnchorPoint({ 0, 0 });
    lower->setAnchorPoint({ 0, 0 });
    touchGroup_->addChild(upper, kCurtainZOrder, kCurtainUpperTag);
    touchGroup_->addChild(lower, kCurtainZOrder, kCurtainLowerTag);
    // With the anchors in the lower-left corners, the upper half moves from 960 down to 480 and
    // the lower one from -480 up to 0. Only the upper half carries the callback, so startRun is
    // called once.
    upper->setPosition({ 0, 960 });
    upper->runAction(sk::Sequence::create({ sk::MoveTo::create(kCurtainTime, { 0, 480 }),
        sk::DelayTime::create(0.05f), sk::CallFunc::create([this] { startRun(); }) }));
    lower->setPosition({ 0, -480 });
    lower->runAction(sk::MoveTo::create(kCurtainTime, { 0, 0 }));
}

void GameConfirmLayer::startRun()
{
    sk::AudioEngine::shared().stopBackgroundMusic();
    const sk::RefPtr<BaseLayer> run = createLevelRun(LevelManager::sharedLevelManager()->getCurrentLevel());
    // The scene is made only when the level layer exists, and a failure of either ends in reopen,
    // so replaceScene never receives a null scene.
    const sk::RefPtr<BaseScene> scene = run ? BaseScene::create(true) : nullptr;
    if (!scene) return reopen();
    scene->addChild(run, 0, kRunTag);
    sk::Director::shared().replaceScene(scene);
}

// The counterpart of button_confirm_touchEvent: whatever that function locks or adds has to be
// released or removed here as well.
void GameConfirmLayer::reopen()
{
    touchGroup_->removeChildByTag(kCurtainUpperTag);
    touchGroup_->removeChildByTag(kCurtainLowerTag);
    setKeypadEnabled(true);
    if (auto* confirm = sk::findWidget(root_, "Button_confirm")) confirm->setTouchEnabled(true);
}

void GameConfirmLayer::updateCurrentRole_Callback()
{
    // The role dialog is not remembered when it opens, so it is looked up by tag in the running
    // scene. If it is not found there, the display is refreshed all the same.
    sk::Scene* running = sk::Director::shared().getRunningScene();
    if (auto* roles
        = running ? dynamic_cast<BaseDialogLayer*>(running->getChildByTag(kRoleScreenTag)) : nullptr)
        roles->HideModal();
    showRoleHeadAndName();
    showCount(coinLabel_, GameManager::sharedGameManager()->getCoinCount());
    showRoleLevel();
    // Without this the next upgrade would charge the price of the role shown before.
    showUpgradePrice();
    showCurrentRolePets();
    updateBubble();
}

void GameConfirmLayer::updateCurrentPets_Callback()
{
    showPetSlots();
    showCurrentRolePets();
    showCount(coinLabel_, GameManager::sharedGameManager()->getCoinCount());
    updateBubble();
}

// Called by init and then by the timer. The right slot shows the invincible item and the left one
// the boom item.
void GameConfirmLayer::updateCurrentCoinCountAndItems_Callback()
{
    const GameManager* profile = GameManager::sharedGameManager();
    showCount(coinLabel_, profile->getCoinCount());
    showItemCount(rightItemButton_, rightItemCountLabel_, profile->getItemInvincibleCount());
    showItemCount(leftItemButton_, leftItemCountLabel_, profile->getItemBoomCount());
    updateBubble();
}

void GameConfirmLayer::showRecords()
{
    // All or nothing: if one of the four labels is missing, none is written.
    if (!highScoreLabel_ || !distanceLabel_ || !totalKillLabel_ || !levelLabel_) return;
    const GameManager* profile = GameManager::sharedGameManager();
    // Negative records are shown as 0, and the level below as at least 1.
    highScoreLabel_->setText(numbered("%d", std::max(0, profile->getHighScore())));
    distanceLabel_->setText(numbered("%dm", std::max(0, profile->getFarthestDistance())));
    totalKillLabel_->setText(numbered("%d", std::max(0, profile->getTotalKill())));
    levelLabel_->setText(
        numbered("%d", std::max(1, LevelManager::sharedLevelManager()->getAvailableLevel())));
}

void GameConfirmLayer::showRoleHeadAndName()
{
    const int n = roleNumber(RoleManager::sharedRoleManager()->getCurrentRoleType());
    if (roleButton_) roleButton_->loadTextureNormal(numbered("ui/role_head%d.png", n));
    if (nameImage_) nameImage_->loadTexture(numbered("text/text_rolename%d.png", n));
}

void GameConfirmLayer::showRoleLevel()
{
    const RoleManager* roles = RoleManager::sharedRoleManager();
    const int level = roles->getRoleLevel(roles->getCurrentRoleType());
    // A level below 1 leaves the text that is already there.
    if (roleLevelLabel_ && level >= 1) roleLevelLabel_->setText(numbered("Lv.%d", level));
}

void GameConfirmLayer::showUpgradePrice()
{
    const RoleManager* roles = RoleManager::sharedRoleManager();
    // At the highest level -1 stands for "no price": the button is disabled and the label hidden.
    // A price of 0 is still a price and keeps both in use.
    const int price = roles->getRoleLevel(roles->getCurrentRoleType()) < ROLE_MAX_LEVEL
        ? roles->getCurrentRoleProperty().upgradePrice
        : -1;
    if (upgradeButton_) upgradeButton_->setEnabled(price >= 0);
    if (!priceLabel_) return;
    priceLabel_->setVisible(price >= 0);
    if (price >= 0) showCount(priceLabel_, price);
}

void GameConfirmLayer::showPetSlots()
{
    const PetManager* pets = PetManager::sharedPetManager();
    const std::pair<sk::Button*, PetType> slots[]
        = { { leftPetButton_, pets->getLeftPetType() }, { rightPetButton_, pets->getRightPetType() } };
    for (const auto& [button, type] : slots) {
        if (!button) continue;
        // Pet types count from 0 and the pictures from 1, so type 0 loads "ui/item_pet1.png"; an
        // empty slot shows the add picture.
        button->loadTextureNormal(
            type == PET_NONE ? "ui/pet_add.png" : numbered("ui/item_pet%d.png", type + 1));
    }
}

void GameConfirmLayer::showItemCount(sk::Button* slot, sk::BitmapLabel* label, int count)
{
    if (label) {
        // Numbers from 10 up are drawn smaller because they are wider. A count of 0 gives a "+" on
        // a grey slot, 7 gives "7" at 0.7, and 12 gives "12" at 0.6, both on an untinted slot.
        label->setScale(count < 10 ? 0.7f : 0.6f);
        label->setText(count < 1 ? "+" : numbered("%d", count));
    }
    if (slot) slot->setColor(count < 1 ? kGrey : sk::Color3B::White);
}

// Chooses one of two hints. Empty slots with at least one owned pet come first and show the fight
// bubble; otherwise the upgrade bubble appears when a pet in a slot can be paid for. Pets outside
// the slots do not count towards it.
void GameConfirmLayer::updateBubble()
{
    if (!bubble_) return;
    const PetManager* pets = PetManager::sharedPetManager();
    const int coins = GameManager::sharedGameManager()->getCoinCount();
    const auto affordable = [&](PetType type) {
        const int price = pets->getPetProperty(type).upgradePrice;
        // A price below 1 counts as no upgrade on offer. At a price of 300, 299 coins are too few
        // and 300 are enough.
        return price >= 1 && coins >= price;
    };
    const PetType left = pets->getLeftPetType();
    const PetType right = pets->getRightPetType();
    if (left == PET_NONE && right == PET_NONE && pets->getPetTypeGotCount() >= 1) {
        bubble_->loadTexture("ui/bubble_fight.png");
        bubble_->setVisible(true);
    } else if (affordable(left) || affordable(right)) {
        bubble_->loadTexture("ui/bubble_upgrade.png");
        bubble_->setVisible(true);
    } else {
        bubble_->setVisible(false);
    }
}

void GameConfirmLayer::showFingerAnimation(sk::Widget* button)
{
    const sk::RefPtr<sk::Sprite> finger = button ? sk::Sprite::create("ui/finger.png") : nullptr;
    if (!finger) return;
    finger->setRotation(90);
    // The anchor is the middle of the picture's top edge, so the position set below places that
    // point, and the rotation turns about it.
    finger->setAnchorPoint({ 0.5f, 1 });
    // The tip just left of the button at its middle height, pointing at it rather than at the
    // nameplate further left.
    finger->setPosition({ -kFingerGap, button->getContentSize().height / 2 });
    // As a child of the button the finger is placed in the button's coordinates: a button 80 high
    // puts it at (-8, 40). The tag lets the upgrade handler remove it.
    button->addChild(finger, 1002, kFingerTag);
    // The two moves cancel out, 25 left and 25 right, so the finger does not drift however often
    // the 0.8 second loop repeats.
    finger->runAction(sk::RepeatForever::create(sk::Sequence::create({
        sk::EaseAction::create(sk::MoveBy::create(0.4f, { -25, 0 }), sk::Easing::SineOut),
        sk::EaseAction::create(sk::MoveBy::create(0.4f, { 25, 0 }), sk::Easing::SineIn),
    })));
}

void GameConfirmLayer::updateCoins(float)
{
    // checkCoinCount supplies the position; the lambda only settles which particle is used and
    // that the touch group receives it.
    checkCoinCount(
        coinLabel_, [this](sk::Vec2 at) { addParticleAt(touchGroup_, "particle/coin.plist", at); });
}
