/*
 * Presents a passed level and animates its rewards. init greys the star slots, then starts two
 * independent action sequences on the dialog, one launching the stars and one the particle bursts.
 * Each launched star flies as a separate sprite and lights its slot through setStar when it lands.
 * Meanwhile a timer polls ShareReward once a second; when a finished share is pending, checkShare
 * shows the bonus, disables sharing and stops the timer.
 */
#include "ui/dialogs/PassLevelDialogLayer.h"

#include "content/RoleManager.h"
#include "content/ShareReward.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/PlatformInfo.h"

#include <array>

namespace {

constexpr const char* kLitStar = "ui/passlevel_star.png";
constexpr const char* kGreyStar = "ui/passlevel_star_gray.png";
// The timer's key: schedule and unschedule must use the same one.
constexpr const char* kShareCheck = "shareCheck";
constexpr sk::Vec2 kFlightStart { 500, 525 };
constexpr sk::Vec2 kFlightBend { 250, 240 };
// Seconds between launches, not landings. It is shorter than the one-second flight, so
// neighbouring stars are in the air together.
constexpr float kStarGap = 0.6f;
constexpr float kBurstGap = 0.5f;
constexpr int kBurstZOrder = 9999;
constexpr std::array<sk::Vec2, 4> kBursts { { { 200, 820 }, { 340, 850 }, { 400, 800 }, { 500, 880 } } };

std::string starSlot(int star)
{
    return "Image_star" + std::to_string(star);
}

sk::RefPtr<sk::CallFunc> call(std::function<void()> function)
{
    return sk::CallFunc::create(std::move(function));
}

} // namespace

sk::RefPtr<PassLevelDialogLayer> PassLevelDialogLayer::create(BaseLayer* owner, int score, int distance,
    int coins, int stars, DialogCallback restartSelector, DialogCallback nextSelector)
{
    return sk::createWithInit<PassLevelDialogLayer>(
        owner, score, distance, coins, stars, std::move(restartSelector), std::move(nextSelector));
}

bool PassLevelDialogLayer::init(BaseLayer* owner, int score, int distance, int coins, int stars,
    DialogCallback restartSelector, DialogCallback nextSelector)
{
    if (!BaseDialogLayer::init(kLayoutFile, owner)) return false;
    onReleased("Button_next", [this] { button_next_touchEvent(); });
    onReleased("Button_restart", [this] { button_restart_touchEvent(); });
    shareButton_
        = dynamic_cast<sk::Button*>(onReleased("Button_share", [this] { button_share_touchEvent(); }));
    showRunFigures(score, distance, coins);
    coinLabel_ = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_coin"));
    bubble_ = dynamic_cast<sk::Image*>(findWidget("Image_bubble"));
    if (bubble_) {
        // The bubble pulses without end, growing to full size in 0.1 s and shrinking to 0.8 in 1
        // s, until checkShare stops it.
        bubble_->runAction(sk::RepeatForever::create(
            sk::Sequence::create({ sk::ScaleTo::create(0.1f, 1.0f), sk::ScaleTo::create(1.0f, 0.8f) })));
    }
    showRole();
    // Every slot starts grey, so the slots of stars not won stay grey after the flights.
    setStar(0);
    startStars(stars);
    startBursts();
    schedule([this](float dt) { checkShare(dt); }, kShareCheck, 1.0f);
    nextSelector_ = std::move(nextSelector);
    restartSelector_ = std::move(restartSelector);
    // The lost-run and help dialogs show the banner; this one takes it away.
    PlatformInfo::hideBannerAd();
    return true;
}

void PassLevelDialogLayer::shareSuccess()
{
    // Nothing is drawn here. An open dialog learns of the share in checkShare, through
    // ShareReward::isPending.
    ShareReward::grant();
}

void PassLevelDialogLayer::button_next_touchEvent()
{
    closeAndFireOwnerCallback(nextSelector_, "button_next_touchEvent");
}

void PassLevelDialogLayer::button_restart_touchEvent()
{
    closeAndFireOwnerCallback(restartSelector_, "button_confirm_touchEvent");
}

void PassLevelDialogLayer::button_share_touchEvent()
{
    playClickedEffect();
    PlatformInfo::share();
}

void PassLevelDialogLayer::showRole()
{
    auto* role = dynamic_cast<sk::Image*>(findWidget("Image_role"));
    const int type = RoleManager::sharedRoleManager()->getCurrentRoleType();
    // Types 0 to 3 map to "ui/role1.png" to "ui/role4.png", so type 2 loads "ui/role3.png". Any
    // other type keeps the layout's picture.
    if (role && type >= 0 && type <= 3) role->loadTexture("ui/role" + std::to_string(type + 1) + ".png");
}

void PassLevelDialogLayer::startStars(int stars)
{
    // Zero stars leave here too, so no empty sequence is ever built.
    if (stars < 1 || stars > 3) return;
    std::vector<sk::RefPtr<sk::FiniteTimeAction>> steps;
    for (int star = 1; star <= stars; ++star) {
        // The delay stands only between stars. Three stars launch at about 0, 0.6 and 1.2 s and
        // land at about 1.0, 1.6 and 2.2 s.
        if (star > 1) steps.push_back(sk::DelayTime::create(kStarGap));
        steps.push_back(call([this, star] { flyStar(star); }));
    }
    runAction(sk::Sequence::create(std::move(steps)));
}

void PassLevelDialogLayer::startBursts()
{
    std::vector<sk::RefPtr<sk::FiniteTimeAction>> steps;
    for (const sk::Vec2 position : kBursts) {
        if (!steps.empty()) steps.push_back(sk::DelayTime::create(kBurstGap));
        // `position` is captured by value because the function runs long after the loop has ended.
        // The four bursts start at about 0, 0.5, 1.0 and 1.5 s.
        steps.push_back(call([this, position] {
            sk::RefPtr<sk::ParticleSystem> burst = sk::ParticleSystem::create("particle/end_star.plist");
            if (!burst) return;
            // A burst removes itself when its particles are done, so nothing here has to keep
            // track of it.
            burst->setAutoRemoveOnFinish(true);
            burst->setPosition(position);
            addChild(burst, kBurstZOrder);
        }));
    }
    runAction(sk::Sequence::create(std::move(steps)));
}

// Sends one lit star from kFlightStart to its slot and lights the slot on arrival. If the slot or
// the sprite is missing, that star is skipped and the slot is not lit.
void PassLevelDialogLayer::flyStar(int star)
{
    sk::Widget* slot = findWidget(starSlot(star));
    sk::RefPtr<sk::Sprite> flyer = sk::Sprite::create(kLitStar);
    if (!slot || !flyer) return;
    flyer->setScale(0.1f);
    flyer->setPosition(kFlightStart);
    addChild(flyer);

    const sk::Vec2 target = slot->getPosition();
    // The first control point is (500 - 250, 525 - 240) = (250, 285). The second lies a third of
    // the way's offset further: for a slot at (200, 825) the offset is (-300, 300), which gives
    // (150, 385).
    const sk::Vec2 bend = kFlightStart - kFlightBend;
    const sk::Vec2 third = target - kFlightStart;
    const sk::BezierConfig path { bend, bend + sk::Vec2(third.x / 3, third.y / 3), target };
    // Flight, scaling (0.4 + 0.6 s) and the full turn all last one second, so the star arrives at
    // normal size and upright. The slot lights before the flyer is removed, so it does not show
    // grey in between.
    flyer->runAction(sk::Sequence::create({
        sk::Spawn::create({
            sk::EaseAction::create(sk::BezierTo::create(1.0f, path), sk::Easing::SineIn),
            sk::Sequence::create({ sk::ScaleTo::create(0.4f, 5.0f), sk::ScaleTo::create(0.6f, 1.0f) }),
            sk::RotateBy::create(1.0f, 360),
        }),
        call([this, star] { setStar(star); }),
        sk::RemoveSelf::create(),
    }));
}

void PassLevelDialogLayer::setStar(int star)
{
    if (star == 0) {
        for (int slot = 1; slot <= 3; ++slot)
            if (auto* image = dynamic_cast<sk::Image*>(findWidget(starSlot(slot))))
                image->loadTexture(kGreyStar);
        return;
    }
    if (star < 1 || star > 3) return;
    auto* image = dynamic_cast<sk::Image*>(findWidget(starSlot(star)));
    if (!image) return;
    image->loadTexture(kLitStar);
    // The lit star swells to double size and snaps back to 1, its resting scale.
    image->runAction(sk::Sequence::create({
        sk::EaseAction::create(sk::ScaleTo::create(0.3f, 2.0f), sk::Easing::SineOut),
        sk::ScaleTo::create(0.1f, 1.0f),
    }));
}

// Runs every second until a share is pending, then updates the dialog once. Each layout part is
// optional, and a missing one does not keep the others from changing.
void PassLevelDialogLayer::checkShare(float)
{
    if (!ShareReward::isPending()) return;
    // The bonus shown is the bonus paid.
    const std::string bonus = std::to_string(ShareReward::kCoins);
    if (coinLabel_) {
        // Only the displayed figure changes, as shareSuccess has already had the coins granted.
        // The sum starts from the number the label shows: 120 becomes 120 + kCoins.
        coinLabel_->setText(
            std::to_string(sk::leadingInt(coinLabel_->getStringValue()) + ShareReward::kCoins));
        sk::RefPtr<sk::LabelBMFont> rising = sk::LabelBMFont::create(bonus, "font/gold_big.fnt");
        if (rising && coinLabel_->getParent()) {
            rising->setAnchorPoint({ 0, 0.5f });
            rising->setPosition(coinLabel_->getPosition());
            // Added to the label's own parent, so the label's position can be used unchanged; the
            // text rises 80 units and then removes itself.
            coinLabel_->getParent()->addChild(rising);
            rising->runAction(
                sk::Sequence::create({ sk::MoveBy::create(0.6f, { 0, 80 }), sk::RemoveSelf::create() }));
        }
    }
    if (shareButton_) {
        shareButton_->loadTextureNormal("ui/share_dis.png");
        shareButton_->setTouchEnabled(false);
    }
    if (bubble_) {
        bubble_->stopAllActions();
        bubble_->setVisible(false);
    }
    playEffectIfSoundOn("music/diamond.mp3");
    // Clearing the flag keeps the next pass dialog from showing the same bonus again.
    ShareReward::clearPending();
    unschedule(kShareCheck);
}
