/*
 * Runs the role screen on a copy of the browsed role, role_, while RoleManager keeps ownership,
 * levels and the current role, and GameManager the coins. The arrows replace role_ and redraw
 * through setRoleInfo2UI, which also restarts the shooting demonstration. Purchases check the
 * coins, change the role, redraw and call pay under one SaveCommit. Confirming hands a flyable
 * role to the owner, or else shows a message or an offer to buy. The owner is hidden by init and
 * shown again by the back button or by a choice.
 */
#include "ui/screens/RoleDialogLayer.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/RoleManager.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "persistence/GameManager.h"
#include "persistence/SaveCommit.h"
#include "platform/PlatformInfo.h"
#include "ui/base/BaseLayer.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/screens/CoinLabel.h"
#include "ui/screens/LevelupEffect.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr sk::Vec2 kRolePosition { 480, 190 };
constexpr float kRoleScale = 0.8f;
constexpr float kShotCeiling = 400;
constexpr float kHighestDamage = 187; // of any role at any level
constexpr int kSweetOpensAfter = 30; // the available level from which the sweet role may fly
constexpr int kShotBatchZOrder = 2;
constexpr sk::Color3B kGrey { 166, 166, 166 };
constexpr const char* kShotTimer = "addBullet";

std::string numbered(const char* format, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

int availableLevel()
{
    return LevelManager::sharedLevelManager()->getAvailableLevel();
}

// The picture of the sweet role stays dark until her level is reached.
bool isSweetLocked(RoleType type)
{
    return type == ROLE_SWEET && availableLevel() <= kSweetOpensAfter;
}

void enable(std::initializer_list<sk::Widget*> widgets, bool enabled)
{
    for (sk::Widget* widget : widgets)
        widget->setEnabled(enabled);
}

} // namespace

sk::RefPtr<RoleDialogLayer> RoleDialogLayer::create(
    BaseLayer* owner, DialogCallback chooseSelector, DialogCallback closeSelector)
{
    return sk::createWithInit<RoleDialogLayer>(owner, std::move(chooseSelector), std::move(closeSelector));
}

// Returns false only when the base dialog cannot be set up from the layout; a missing shot sheet
// just leaves the screen without its demonstration.
bool RoleDialogLayer::init(BaseLayer* owner, DialogCallback chooseSelector, DialogCallback closeSelector)
{
    if (!BaseDialogLayer::init(kLayoutFile, owner)) return false;
    chooseSelector_ = std::move(chooseSelector);
    closeSelector_ = std::move(closeSelector);
    if (ownerLayer) ownerLayer->setVisible(false);

    onReleased("Button_back", [this] { button_back_touchEvent(); });
    onReleased("Button_left", [this] { button_left_touchEvent(); });
    onReleased("Button_right", [this] { button_right_touchEvent(); });
    // A cast gives null for a widget of another type; for any part of the role display that stops
    // setRoleInfo2UI from drawing at all.
    buyButton_ = dynamic_cast<sk::Button*>(onReleased("Button_buy", [this] { button_buy_touchEvent(); }));
    levelMaxButton_
        = dynamic_cast<sk::Button*>(onReleased("Button_levelmax", [this] { button_levelmax_touchEvent(); }));
    onReleased("Button_confirm", [this] { button_confirm_touchEvent(); });
    levelMaxPicture_ = findWidget("Image_25");
    levelMaxLabel_ = findWidget("BitmapLabel_26");
    coinLabel_ = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_coinCount"));
    roleImage_ = dynamic_cast<sk::Image*>(findWidget("Image_role"));
    nameImage_ = dynamic_cast<sk::Image*>(findWidget("Image_name"));
    levelLabel_ = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_level"));
    attackLabel_ = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_attarckNum"));
    skillImage_ = dynamic_cast<sk::Image*>(findWidget("Image_skill"));
    attackBar_ = dynamic_cast<sk::ProgressBar*>(findWidget("ProgressBar_attack"));
    infoImage_ = dynamic_cast<sk::Image*>(findWidget("Image_info"));
    priceCoin_ = findWidget("Image_coin");
    priceLabel_ = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_spendCoin"));
    fightMark_ = findWidget("Image_fight");
    if (shots_.init("role_bullet/role_bullet")) addChild(shots_.batch(), kShotBatchZOrder);

    RoleManager* roles = RoleManager::sharedRoleManager();
    role_ = roles->getCurrentRoleProperty();
    // The arrows browse on from the role shown, wherever an earlier visit left the browsing.
    for (int turn = 0; turn < ROLE_COUNT; ++turn)
        if (roles->getNextRoleProperty().roleType == role_.roleType) break;
    setRoleInfo2UI(browsedType());
    setCurrentLevel(roles->getRoleLevel(browsedType()));
    showFightMark();
    setCurrentCoinCount(GameManager::sharedGameManager()->getCoinCount());

    schedule([this](float dt) { updateCoins(dt); }, "updateCoins", 1.0f);
    setKeypadEnabled(true);
    addLevelupEffect(this);
    setDialogTag(kDialogTag);
    if (rootWidget) rootWidget->playAnimation("wait");
    PlatformInfo::showBannerAd();
    return true;
}

void RoleDialogLayer::updateCoins(float)
{
    checkCoinCount(coinLabel_, [this](sk::Vec2 at) { playParticle("particle/coin.plist", at); });
}

void RoleDialogLayer::button_back_touchEvent()
{
    playClickedEffect();
    if (ownerLayer) {
        ownerLayer->setVisible(true);
        if (closeSelector_) closeSelector_();
    }
    HideModal();
    PlatformInfo::hideBannerAd();
}

void RoleDialogLayer::button_left_touchEvent()
{
    playClickedEffect();
    browse(RoleManager::sharedRoleManager()->getPreviousRoleProperty());
}

void RoleDialogLayer::button_right_touchEvent()
{
    playClickedEffect();
    browse(RoleManager::sharedRoleManager()->getNextRoleProperty());
}

void RoleDialogLayer::browse(const RoleProperty& role)
{
    role_ = role;
    setRoleInfo2UI(browsedType());
    setCurrentLevel(RoleManager::sharedRoleManager()->getRoleLevel(browsedType()));
    showFightMark();
}

void RoleDialogLayer::button_buy_touchEvent()
{
    playClickedEffect();
    // The price comes from the label, which holds the unlock price of an unowned role and the
    // upgrade price of an owned one. It is read before setRoleInfo2UI writes the following price
    // there, so pay takes what the player saw.
    const int price = shownCount(priceLabel_);
    if (GameManager::sharedGameManager()->getCoinCount() < price) return;
    const SaveCommit commit; // the coins and what they bought land together
    // One button serves both purchases. unlockBrowsedRole renews role_, so the next press goes by
    // the new ownership and raises the level instead.
    if (!role_.isGot) {
        unlockBrowsedRole();
        showFightMark();
    } else {
        RoleManager* roles = RoleManager::sharedRoleManager();
        roles->upgradeRoleLevel(browsedType());
        setCurrentLevel(roles->getRoleLevel(browsedType()));
        playLevelupAnimation();
    }
    setRoleInfo2UI(browsedType());
    pay(price);
}

// Ownership is not tested here: setRoleInfo2UI enables the button only for an owned role below the
// top level. A player with 750000 coins keeps 150000.
void RoleDialogLayer::button_levelmax_touchEvent()
{
    playClickedEffect();
    if (GameManager::sharedGameManager()->getCoinCount() < kLevelMaxPrice) return;
    const SaveCommit commit;
    RoleManager::sharedRoleManager()->setRoleLevel(browsedType(), ROLE_MAX_LEVEL);
    setCurrentLevel(ROLE_MAX_LEVEL);
    setRoleInfo2UI(browsedType());
    pay(kLevelMaxPrice);
    playLevelupAnimation();
    PlatformInfo::incrementRoleLevelAchievements(ROLE_MAX_LEVEL);
    AchievementManager* achievements = AchievementManager::sharedAchievementManager();
    // The jump passes over the levels between, so steps 1 to 6 are unlocked one after another.
    for (int step = 1; step <= 6; ++step)
        achievements->unlockAchievementStep("ROLE_LV", step);
}

void RoleDialogLayer::button_confirm_touchEvent()
{
    playClickedEffect();
    const GameManager* profile = GameManager::sharedGameManager();
    // Three cases: a flyable role is chosen at once, a locked sweet role brings a note, and what
    // remains is a role not owned yet, since an owned one is either flyable or the locked sweet
    // one. Only that last case offers the purchase.
    if (isBrowsedRoleFlyable()) {
        chooseBrowsedRole();
    } else if (isSweetLocked(browsedType())) {
        if (const auto note
            = Normal1BtnTTFDialogLayer::create(ownerLayer, profile->getString("roleChange1").c_str(), {}))
            note->DoModal();
    } else if (const auto offer = Normal2BtnTTFDialogLayer::create(ownerLayer,
                   profile->getString("roleChange2").c_str(), [this] { btnBuyClick_Callback(); }, {})) {
        offer->DoModal();
    }
}

void RoleDialogLayer::btnBuyClick_Callback()
{
    const int price = shownCount(priceLabel_);
    if (GameManager::sharedGameManager()->getCoinCount() < price) return;
    // The commit also spans chooseBrowsedRole, so the owner's selector runs while it is still
    // held.
    const SaveCommit commit;
    if (!role_.isGot) unlockBrowsedRole();
    setRoleInfo2UI(browsedType());
    pay(price);
    chooseBrowsedRole();
}

bool RoleDialogLayer::isBrowsedRoleFlyable() const
{
    return role_.isGot && (browsedType() != ROLE_SWEET || availableLevel() >= kSweetOpensAfter);
}

void RoleDialogLayer::unlockBrowsedRole()
{
    RoleManager* roles = RoleManager::sharedRoleManager();
    roles->setRoleTypeGot(browsedType());
    // The order matters: once the browsed role is the current one, getCurrentRoleProperty returns
    // her, and role_ is refreshed with her new ownership.
    roles->setCurrentRoleType(browsedType());
    role_ = roles->getCurrentRoleProperty();
    // Steps count the roles beyond the first: with three owned, step 2 is unlocked.
    AchievementManager::sharedAchievementManager()->unlockAchievementStep(
        "UNLOCK_ROLE", roles->getRoleTypeGotCount() - 1);
}

// Does not test the balance; callers must have found at least this many coins. With 5000 coins and
// a price of 1200, 3800 are stored and shown.
void RoleDialogLayer::pay(int price)
{
    GameManager* profile = GameManager::sharedGameManager();
    profile->setCoinCount(profile->getCoinCount() - price);
    setCurrentCoinCount(profile->getCoinCount());
}

void RoleDialogLayer::chooseBrowsedRole()
{
    RoleManager::sharedRoleManager()->setCurrentRoleType(browsedType());
    showFightMark();
    // Without an owner only the current role and the mark change. Otherwise the owner is made
    // visible first, then its selector runs.
    if (!ownerLayer) return;
    ownerLayer->setVisible(true);
    if (chooseSelector_) chooseSelector_();
}

// The mark compares the browsed role with the manager's current one, so it must be refreshed after
// either changes.
void RoleDialogLayer::showFightMark()
{
    if (fightMark_)
        fightMark_->setVisible(browsedType() == RoleManager::sharedRoleManager()->getCurrentRoleType());
}

void RoleDialogLayer::addBullet(float)
{
    shots_.fireRoleShot();
}

void RoleDialogLayer::updateBullet(float)
{
    // A shot leaves at y 240, the role's 190 plus the muzzle height 50, and is dropped when its
    // top edge reaches 400.
    shots_.rise([](const Bullet& shot) { return shot.getBoundingBox().getMaxY() >= kShotCeiling; });
}

void RoleDialogLayer::setCurrentCoinCount(int count)
{
    showCount(coinLabel_, count);
}

void RoleDialogLayer::setCurrentLevel(int level)
{
    // Level 0 or below is shown as Lv.1.
    if (levelLabel_) levelLabel_->setText(numbered("Lv.%d", std::max(1, level)));
}

// Redraws everything that depends on the role or her level and can be called repeatedly: each
// branch sets the colour, the state of the buttons and the visibility of the price, so nothing is
// left over from the role shown before.
void RoleDialogLayer::setRoleInfo2UI(RoleType type)
{
    if (!roleImage_ || !nameImage_ || !levelLabel_ || !attackLabel_ || !skillImage_ || !attackBar_
        || !infoImage_ || !priceCoin_ || !priceLabel_ || !fightMark_ || !buyButton_ || !levelMaxButton_
        || !levelMaxPicture_ || !levelMaxLabel_)
        return;
    RoleManager* roles = RoleManager::sharedRoleManager();
    const int n = type + 1;
    // Read afresh, because role_ is a copy and does not follow a level raised since it was taken.
    const RoleProperty p = roles->getRoleProperty(type);
    const int damage = p.bulletProperty.damage;
    roleImage_->loadTexture(
        isSweetLocked(type) ? numbered("ui/role_%d_dis.png", 4) : numbered("ui/role_%d.png", n));
    nameImage_->loadTexture(numbered("text/text_rolename%d.png", n));
    attackLabel_->setText(numbered("%d", damage * 10));
    skillImage_->loadTexture(numbered("text/text_role%dskill.png", n));
    // The division is in floating point and the cast drops the fraction: damage 93 gives 49.7 and
    // so 49 percent, while the label above reads 930. Damage 187 fills the bar.
    attackBar_->setPercent(static_cast<int>(damage / kHighestDamage * 100.0));
    infoImage_->loadTexture(numbered("text/text_role%dinfo.png", n));

    sk::Node* buyParent = buyButton_->getParent();
    // The note from an earlier call goes first; without this, notes would pile up or stay on
    // another role's page.
    if (buyParent) buyParent->removeChildByTag(kUnlockNoteTag);
    if (!p.isGot || (type == ROLE_SWEET && availableLevel() < kSweetOpensAfter)) {
        roleImage_->setColor(kGrey);
        enable({ levelMaxButton_, levelMaxPicture_, levelMaxLabel_ }, false);
        // A locked sweet role cannot be bought even with enough coins: the note takes the buy
        // button's place, and the price is hidden.
        const bool note = isSweetLocked(type);
        buyButton_->setEnabled(!note);
        priceCoin_->setVisible(!note);
        priceLabel_->setVisible(!note);
        if (!note) {
            buyButton_->loadTextureNormal("ui/roleui_buy.png");
            showCount(priceLabel_, p.unlockPrice);
        } else if (const sk::RefPtr<sk::Image> unlockNote = sk::Image::create(); unlockNote && buyParent) {
            unlockNote->loadTexture("text/text_role4unlock.png");
            unlockNote->setPosition(buyButton_->getPosition());
            buyParent->addChild(unlockNote, buyButton_->getZOrder(), kUnlockNoteTag);
        }
    } else {
        roleImage_->setColor(sk::Color3B::White);
        const bool top = roles->getRoleLevel(type) >= ROLE_MAX_LEVEL;
        enable({ buyButton_, levelMaxButton_, levelMaxPicture_, levelMaxLabel_ }, !top);
        priceCoin_->setVisible(!top);
        priceLabel_->setVisible(!top);
        if (!top) {
            buyButton_->loadTextureNormal("ui/roleui_upgrade.png");
            showCount(priceLabel_, p.upgradePrice);
        }
    }

    // showRole empties the batch, so shots of the role shown before vanish with her. The firing
    // timer keeps one name but takes each role's own interval.
    shots_.showRole(p, kRolePosition, kRoleScale);
    schedule([this](float dt) { addBullet(dt); }, kShotTimer, p.shootInterval);
    schedule([this](float dt) { updateBullet(dt); }, "updateBullet");
}

void RoleDialogLayer::playParticle(const char* file, sk::Vec2 point)
{
    addParticleAt(this, file, point);
}

void RoleDialogLayer::playLevelupAnimation()
{
    playLevelupEffect(this);
}

void RoleDialogLayer::updateCurrentCoinCount_Callback()
{
    setCurrentCoinCount(GameManager::sharedGameManager()->getCoinCount());
}
