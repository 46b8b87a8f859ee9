/*
 * Lists the pets in rows where they can be adopted, upgraded and put into or taken out of the left
 * and right slots. The text stored as user data on a row's buttons is their state: the handlers
 * compare it to tell buying from upgrading and resting from fighting. A fight tap only opens the
 * slot chooser, and selectedRow_ carries the row over to chooseSlot, which fills the slot.
 * PetManager and GameManager hold the lasting data, and the rows are redrawn after each change.
 * The owner is hidden while the dialog is open and is called back on closing.
 */
#include "ui/screens/PetStoreDialogLayer.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "engine/actions/Actions.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "persistence/GameManager.h"
#include "persistence/SaveCommit.h"
#include "platform/PlatformInfo.h"
#include "ui/base/BaseLayer.h"
#include "ui/dialogs/TipDialogLayer.h"
#include "ui/screens/CoinLabel.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// States kept as user data on the row buttons: the first two belong to restFight, the other two to
// buyUpgrade.
constexpr const char* kRest = "Rest";
constexpr const char* kFight = "Fight";
constexpr const char* kBuy = "Buy";
constexpr const char* kUpgrade = "Upgrade";
constexpr const char* kInfoKey = "petStoreInfo"; // followed by the row number

constexpr sk::Color3B kOwnedTint { 255, 255, 255 };
constexpr sk::Color3B kNotOwnedTint { 166, 166, 166 };
constexpr float kBuyButtonX = 320;
constexpr float kUpgradeButtonX = 425;
constexpr int kCandyUnlockLevel = 30; // the candy pet is offered once the available level passes it
constexpr int kGuideLevel = 2;
constexpr int kLightRow = PetStoreDialogLayer::rowOfPet(PET_LIGHT);
// Slot chooser, relative to the lower-left corner of the row it serves.
constexpr sk::Vec2 kChooserOffset { 260, 100 };
// The guide's spotlights match the layout with the list scrolled to 62.5 percent.
constexpr float kGuideScrollPercent = 62.5f;
constexpr float kGuideScrollTime = 0.01f;
const sk::Vec2 kTipPosition { 320, 600 };
constexpr float kTipStartScale = 5.0f;
constexpr float kTipShrinkTime = 0.5f;

// Empty for a null widget as well as for one that is not a bitmap label.
std::string labelText(sk::Widget* widget)
{
    const auto* label = dynamic_cast<sk::BitmapLabel*>(widget);
    return label ? label->getStringValue() : std::string();
}

void setLabel(sk::Widget* widget, const std::string& text)
{
    if (auto* label = dynamic_cast<sk::BitmapLabel*>(widget)) label->setText(text);
}

// Writes bare digits, because shownPrice reads the same label back when the player pays. A
// negative price becomes 0.
void setPrice(sk::Button* button, int price)
{
    setLabel(button->seekWidgetByName("BitmapLabel_spendCoin"), std::to_string(std::max(0, price)));
}

// The price shown on a buy/upgrade button; 0 when it shows no number.
int shownPrice(sk::Button* button)
{
    const std::string text = labelText(button->seekWidgetByName("BitmapLabel_spendCoin"));
    int price = 0;
    // Reads the leading digits and leaves price at 0 if there are none or the number does not fit
    // an int: "1200" gives 1200.
    std::from_chars(text.data(), text.data() + text.size(), price);
    return price;
}

void disable(sk::Button* button)
{
    button->setEnabled(false);
    // The empty text matches none of the four states, so no old state lingers on a disabled
    // button.
    button->setUserData("");
}

// Picture and state text are set in one place because the handlers go by the text while the player
// goes by the picture.
void enable(sk::Button* button, const char* picture, const char* textTag)
{
    button->setEnabled(true);
    button->loadTextureNormal(picture);
    button->setUserData(textTag);
}

std::string slotPicture(PetType type)
{
    // Type 0 gives "ui/item_pet1.png"; a value that isPetType rejects gives the add picture.
    return isPetType(type) ? "ui/item_pet" + std::to_string(type + 1) + ".png" : "ui/pet_add.png";
}

int availableLevel()
{
    return LevelManager::sharedLevelManager()->getAvailableLevel();
}

} // namespace

sk::RefPtr<PetStoreDialogLayer> PetStoreDialogLayer::create(BaseLayer* owner, DialogCallback closeSelector)
{
    return sk::createWithInit<PetStoreDialogLayer>(owner, std::move(closeSelector));
}

// Fails as soon as a widget is missing that other methods use without a test: the back button, the
// list, the coin label, a row's three widgets, the chooser or its two buttons. After a successful
// init these pointers need no null checks.
bool PetStoreDialogLayer::init(BaseLayer* owner, DialogCallback closeSelector)
{
    if (!BaseDialogLayer::init(kLayoutFile, owner)) return false;
    backButton_ = onReleased("Button_back", [this] { button_back_touchEvent(); });
    scrollView_ = dynamic_cast<sk::ScrollView*>(findWidget("ScrollView_petStore"));
    coinLabel_ = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_coinCount"));
    if (!backButton_ || !scrollView_ || !coinLabel_) return false;
    for (int row = 1; row <= kRowCount; ++row) {
        // Widget names and row numbers count from 1 and rows_ from 0: row 3 uses
        // "Image_pet_back_3" and rows_[2].
        const std::string number = std::to_string(row);
        Row& r = rows_[row - 1];
        r.back = dynamic_cast<sk::Image*>(scrollView_->seekWidgetByName("Image_pet_back_" + number));
        r.restFight
            = dynamic_cast<sk::Button*>(scrollView_->seekWidgetByName("Button_pet" + number + "_restFight"));
        r.buyUpgrade
            = dynamic_cast<sk::Button*>(scrollView_->seekWidgetByName("Button_pet" + number + "_buyUpgrade"));
        if (!r.back || !r.restFight || !r.buyUpgrade) return false;
        r.restFight->setTag(row);
        sk::onTouchEnded(r.restFight, [this, row] { button_restFight_touchEvent(row); });
        r.buyUpgrade->setTag(row);
        sk::onTouchEnded(r.buyUpgrade, [this, row] { button_buyUpgrade_touchEvent(row); });
        // Starts at the scale on which the loop ends, so the 2.5 second pulse repeats without a
        // jump.
        r.buyUpgrade->setScale(1.03f, 0.97f);
        r.buyUpgrade->runAction(sk::RepeatForever::create(sk::Sequence::create({
            sk::ScaleTo::create(1.2f, 1.0f, 1.0f),
            sk::ScaleTo::create(1.3f, 1.03f, 0.97f),
        })));
        // Markers start hidden; setRestState shows those of the pets in a slot further down.
        hideMarker(row);
    }
    selectPetPos_ = scrollView_->seekWidgetByName("Image_selectPetPos");
    if (!selectPetPos_) return false;
    leftButton_ = dynamic_cast<sk::Button*>(selectPetPos_->seekWidgetByName("Button_left"));
    rightButton_ = dynamic_cast<sk::Button*>(selectPetPos_->seekWidgetByName("Button_right"));
    if (!leftButton_ || !rightButton_) return false;
    sk::onTouchEnded(leftButton_, [this] { button_left_touchEvent(); });
    sk::onTouchEnded(rightButton_, [this] { button_right_touchEvent(); });

    closeSelector_ = std::move(closeSelector);
    // Done only after the required widgets were found, so an init that fails on one of them leaves
    // the owner visible.
    if (ownerLayer) ownerLayer->setVisible(false);

    const PetManager& pets = *PetManager::sharedPetManager();
    const GameManager* profile = GameManager::sharedGameManager();
    for (int row = 1; row <= kRowCount; ++row) {
        sk::Image* back = rows_[row - 1].back;
        // A pet whose stored level is 0 is still shown as "Lv.1".
        setLabel(back->seekWidgetByName("BitmapLabel_level"),
            "Lv." + std::to_string(std::max(1, pets.getPetLevel(petOfRow(row)))));
        // What the pet does.
        auto* info = dynamic_cast<sk::Label*>(back->seekWidgetByName("Label_info"));
        // The text key is joined from the prefix and the row, such as "petStoreInfo3".
        if (info && profile) info->setText(profile->getString(kInfoKey + std::to_string(row)));
    }
    // This pass gives every adopted pet that is not locked the fight state. The slots are applied
    // after it, since in the opposite order the rest state of the equipped pets would be
    // overwritten.
    for (const PetType type : { PET_LIGHT, PET_POWER, PET_BOMB, PET_ICE, PET_CANDY })
        showPetState(type);
    updateCurrentCoinCount_Callback();
    // A row of 0 means that the slot holds no pet of the list, and nothing is marked.
    if (const int row = rowOfPet(pets.getLeftPetType())) setRestState(row, true);
    if (const int row = rowOfPet(pets.getRightPetType())) setRestState(row, false);

    hideSelectPetPos();
    schedule([this](float dt) { checkCoinCount(dt); }, "checkCoinCount", 1.0f);
    setKeypadEnabled(true);
    if (rootWidget) rootWidget->playAnimation("wait");
    PlatformInfo::showBannerAd();
    return true;
}

void PetStoreDialogLayer::showPetState(PetType type)
{
    const int row = rowOfPet(type);
    const PetProperty pet = PetManager::sharedPetManager()->getPetProperty(type);
    // Tested before ownership, so the candy row is locked up to and including level 30 whatever
    // isGot says, and opens at 31.
    if (type == PET_CANDY && availableLevel() <= kCandyUnlockLevel) {
        setCandyLockedState(row, pet);
    } else if (!pet.isGot) {
        setNotOwnedState(row, pet);
    } else {
        setFightState(row);
        setUpgradeOrMaxState(row);
        rows_[row - 1].back->setColor(kOwnedTint);
    }
}

// Only buying is possible here, so the buy button moves to 320; setUpgradeOrMaxState moves it to
// 425 once the pet is owned. The adoption price has to be on the label, as the purchase charges
// what stands there.
void PetStoreDialogLayer::setNotOwnedState(int row, const PetProperty& pet)
{
    Row& r = rows_[row - 1];
    disable(r.restFight);
    enable(r.buyUpgrade, "ui/buy_pet.png", kBuy);
    r.buyUpgrade->setPositionX(kBuyButtonX);
    setPrice(r.buyUpgrade, pet.adoptPrice);
    r.back->setColor(kNotOwnedTint);
}

void PetStoreDialogLayer::setCandyLockedState(int row, const PetProperty& pet)
{
    Row& r = rows_[row - 1];
    disable(r.restFight);
    disable(r.buyUpgrade);
    setPrice(r.buyUpgrade, pet.adoptPrice);
    r.back->setColor(kNotOwnedTint);
    r.back->loadTexture("ui/pet5_dis.png");
    // Every call adds another note to the list and no method here takes it out again, so this is
    // meant to run once per dialog, as init does.
    const sk::RefPtr<sk::Image> note = sk::Image::create();
    note->loadTexture("text/text_role4unlock.png");
    note->setPosition(kBuyButtonX, r.buyUpgrade->getPositionY());
    scrollView_->addChild(note);
}

void PetStoreDialogLayer::setFightState(int row)
{
    enable(rows_[row - 1].restFight, "ui/pet_fight.png", kFight);
}

// Changes only the look and the button state of the row; the slot itself is stored by chooseSlot.
void PetStoreDialogLayer::setRestState(int row, bool left)
{
    Row& r = rows_[row - 1];
    enable(r.restFight, "ui/pet_rest.png", kRest);
    if (auto* marker = dynamic_cast<sk::Image*>(r.back->seekWidgetByName("Image_position"))) {
        marker->loadTexture(left ? "ui/pet_left.png" : "ui/pet_right.png");
        marker->setVisible(true);
    }
}

// Reads level and price from PetManager, so a purchase has to be stored there before this is
// called. At the highest level the button is disabled and its price set to 0.
void PetStoreDialogLayer::setUpgradeOrMaxState(int row)
{
    Row& r = rows_[row - 1];
    const PetType type = petOfRow(row);
    const PetManager& pets = *PetManager::sharedPetManager();
    if (pets.getPetLevel(type) >= PET_MAX_LEVEL) {
        disable(r.buyUpgrade);
        setPrice(r.buyUpgrade, 0);
        return;
    }
    enable(r.buyUpgrade, "ui/pet_upgrade.png", kUpgrade);
    r.buyUpgrade->setPositionX(kUpgradeButtonX);
    setPrice(r.buyUpgrade, pets.getPetProperty(type).upgradePrice);
}

void PetStoreDialogLayer::hideMarker(int row)
{
    if (sk::Widget* marker = rows_[row - 1].back->seekWidgetByName("Image_position"))
        marker->setVisible(false);
}

PetStoreDialogLayer::Row* PetStoreDialogLayer::rowAt(int row)
{
    // Rows 1 to kRowCount are valid; 0, for instance, gives null.
    return row >= 1 && row <= kRowCount ? &rows_[row - 1] : nullptr;
}

void PetStoreDialogLayer::button_back_touchEvent()
{
    playClickedEffect();
    // Closing starts once: the back key, like the buttons, is done with the dialog from here.
    setKeypadEnabled(false);
    // The owner is visible again before its callback refreshes it. Without an owner the callback
    // is not called.
    if (ownerLayer) {
        ownerLayer->setVisible(true);
        if (closeSelector_) closeSelector_();
    }
    HideModal();
    PlatformInfo::hideBannerAd();
}

void PetStoreDialogLayer::keyBackClicked()
{
    button_back_touchEvent();
}

void PetStoreDialogLayer::button_restFight_touchEvent(int row)
{
    playClickedEffect();
    // The first tap on any row's button settles the guide, including the tap that the guide's own
    // tip makes.
    if (GameManager* profile = GameManager::sharedGameManager()) profile->setPetStoreGuideDone(true);
    Row* r = rowAt(row);
    if (!r) return;
    selectedRow_ = row;
    // A pet that is not equipped needs a slot first, so nothing is stored until the chooser is
    // answered. A resting tap takes effect at once below.
    if (r->restFight->getUserData() != kRest) {
        showSelectPetPos(row);
        return;
    }
    hideMarker(row);
    setFightState(row);
    PetManager& pets = *PetManager::sharedPetManager();
    const PetType type = petOfRow(row);
    // The row does not record its slot, so the slot is found by comparing the pet type.
    if (pets.getLeftPetType() == type)
        pets.setLeftPetType(PET_NONE);
    else if (pets.getRightPetType() == type)
        pets.setRightPetType(PET_NONE);
}

void PetStoreDialogLayer::showSelectPetPos(int row)
{
    const PetManager& pets = *PetManager::sharedPetManager();
    leftButton_->setEnabled(true);
    rightButton_->setEnabled(true);
    leftButton_->loadTextureNormal(slotPicture(pets.getLeftPetType()));
    rightButton_->loadTextureNormal(slotPicture(pets.getRightPetType()));
    // Places the chooser relative to the row: a lower-left corner at (20, 400) puts it at (280,
    // 500).
    const sk::Rect box = rows_[row - 1].back->getBoundingBox();
    selectPetPos_->setPosition(box.getMinX() + kChooserOffset.x, box.getMinY() + kChooserOffset.y);
    selectPetPos_->setEnabled(true);
    selectPetPos_->setVisible(true);
}

void PetStoreDialogLayer::hideSelectPetPos()
{
    leftButton_->setEnabled(false);
    rightButton_->setEnabled(false);
    selectPetPos_->setEnabled(false);
}

// Puts the pet of selectedRow_ into a slot and sends the former occupant's row back to the fight
// state. If row 1 holds the left slot and row 3 is chosen for it, row 3 gets the left marker and
// the rest button, and row 1 loses both.
void PetStoreDialogLayer::chooseSlot(bool left)
{
    playClickedEffect();
    hideSelectPetPos();
    const PetType type = petOfRow(selectedRow_);
    if (type == PET_NONE) return;
    PetManager& pets = *PetManager::sharedPetManager();
    setRestState(selectedRow_, left);
    // Has to be read before the slot is overwritten below, or the displaced pet could no longer be
    // found.
    const int previousRow = rowOfPet(left ? pets.getLeftPetType() : pets.getRightPetType());
    // Skipping the selected row itself keeps the marker that was just set on it.
    if (previousRow && previousRow != selectedRow_) {
        hideMarker(previousRow);
        setFightState(previousRow);
    }
    if (left)
        pets.setLeftPetType(type);
    else
        pets.setRightPetType(type);
}

void PetStoreDialogLayer::button_buyUpgrade_touchEvent(int row)
{
    playClickedEffect();
    // selectedRow_ is about to change, so an open chooser is closed first; otherwise its next tap
    // would equip this row instead of the one it was opened for.
    hideSelectPetPos();
    Row* r = rowAt(row);
    GameManager* profile = GameManager::sharedGameManager();
    if (!r || !profile) return;
    selectedRow_ = row;
    // Taken now because setUpgradeOrMaxState rewrites the label before the coins are deducted. If
    // a pet is adopted for 500 and its first upgrade costs 200, the label already says 200 by
    // then, but 500 is paid.
    const int price = shownPrice(r->buyUpgrade);
    if (profile->getCoinCount() < price) return;
    const SaveCommit commit; // the coins and the pet land together
    PetManager& pets = *PetManager::sharedPetManager();
    const PetType type = petOfRow(row);
    if (r->buyUpgrade->getUserData() == kBuy) {
        hideMarker(row);
        setFightState(row);
        r->back->setColor(kOwnedTint);
        pets.setPetTypeGot(type);
        PlatformInfo::unlockElfAchievements(type);
        // Counted after setPetTypeGot, so the new pet is meant to be included in the step.
        AchievementManager::sharedAchievementManager()->unlockAchievementStep(
            "ADOPT_ELF", pets.getPetTypeGotCount());
    } else {
        pets.upgradePetLevel(type);
        setLabel(
            r->back->seekWidgetByName("BitmapLabel_level"), "Lv." + std::to_string(pets.getPetLevel(type)));
    }
    // Turns a buy button into an upgrade button, or shows the next price or the maximum after an
    // upgrade.
    setUpgradeOrMaxState(row);
    profile->setCoinCount(profile->getCoinCount() - price);
    updateCurrentCoinCount_Callback();
}

void PetStoreDialogLayer::updateCurrentCoinCount_Callback()
{
    const GameManager* profile = GameManager::sharedGameManager();
    showCount(coinLabel_, std::max(0, profile ? profile->getCoinCount() : 0));
}

// The leading :: in the call selects the free function; without it the name would resolve to this
// method.
void PetStoreDialogLayer::checkCoinCount(float /*dt*/)
{
    ::checkCoinCount(coinLabel_, [this](sk::Vec2 at) { addParticleAt(this, "particle/coin.plist", at); });
}

void PetStoreDialogLayer::onEnterTransitionDidFinish()
{
    CallbackDialogLayer::onEnterTransitionDidFinish();
    // Checked here rather than in init, so the tip opens over a dialog that has finished entering.
    if (shouldShowGuide()) showRestFightGuide();
}

// Needs the pet reward, an unset guide flag and an available level of exactly 2.
bool PetStoreDialogLayer::shouldShowGuide() const
{
    const GameManager* profile = GameManager::sharedGameManager();
    return profile && profile->isGotPetReward() && !profile->isPetStoreGuideDone()
        && availableLevel() == kGuideLevel;
}

void PetStoreDialogLayer::showRestFightGuide()
{
    scrollView_->scrollToPercentVertical(kGuideScrollPercent, kGuideScrollTime, true);
    // The tip's callback performs the real tap on the light pet's row, which opens the chooser,
    // and only then shows the second tip that asks for a slot.
    const sk::RefPtr<TipDialogLayer> tip = TipDialogLayer::create(this, [this] {
        button_restFight_touchEvent(kLightRow);
        showSlotGuide();
    });
    showGuide(tip, { 87, 128 }, { 229, 128 }, 42, "petStoreLayerTip1");
}

void PetStoreDialogLayer::showSlotGuide()
{
    // Either answer taps a slot and then the back button, in that order, so the owner's callback
    // runs after the choice.
    const sk::RefPtr<TipDialogLayer> tip = TipDialogLayer::create(
        this,
        [this] {
            button_left_touchEvent();
            button_back_touchEvent();
        },
        [this] {
            button_right_touchEvent();
            button_back_touchEvent();
        });
    showGuide(tip, { 384, 280 }, { 470, 280 }, 105, "petStoreLayerTip2");
}

void PetStoreDialogLayer::showGuide(
    TipDialogLayer* tip, sk::Vec2 from, sk::Vec2 to, float halfWidth, const char* textKey)
{
    // Without a tip the guide step is skipped and the dialog stays usable by hand.
    if (!tip) return;
    const GameManager* profile = GameManager::sharedGameManager();
    tip->setBlackBgWithSegmentTransparentArea(from, to, halfWidth);
    tip->setTipLabelContent(profile ? profile->getString(textKey) : std::string(), kTipPosition);
    tip->DoModal();
    tip->setScale(kTipStartScale);
    // The text appears only after the tip has shrunk from five times its size to normal. The plain
    // pointer in the lambda holds because the action runs on the tip itself.
    tip->runAction(sk::Sequence::create({
        sk::ScaleTo::create(kTipShrinkTime, 1.0f),
        sk::CallFunc::create([tip] { tip->setTipLabelVisible(); }),
    }));
}
