#pragma once
// The pet screen: the five pets in a scrolling list, one row each, where the player adopts
// pets and raises their levels with coins and sends owned pets to the left or right slot
// beside the role. Laid over its owner, which it hides while shown. Every change goes to
// PetManager at once; closing shows the owner again and calls its close callback.

#include "content/PetProperty.h"
#include "ui/dialogs/CallbackDialogLayer.h"

#include <array>

namespace sk {
class BitmapLabel;
class Button;
class Image;
class ScrollView;
class Widget;
} // namespace sk

class TipDialogLayer;

class PetStoreDialogLayer : public CallbackDialogLayer {
public:
    static constexpr const char* kLayoutFile = "PetStoreUi.json";
    static constexpr int kRowCount = PET_COUNT;

    // Row r (1 to 5) shows the pet of type r - 1.
    static constexpr int rowOfPet(int type) { return isPetType(type) ? type + 1 : 0; }
    static constexpr PetType petOfRow(int row)
    {
        return row >= 1 && row <= kRowCount ? static_cast<PetType>(row - 1) : PET_NONE;
    }

    static sk::RefPtr<PetStoreDialogLayer> create(BaseLayer* owner, DialogCallback closeSelector);
    bool init(BaseLayer* owner, DialogCallback closeSelector);

    // Shows the profile's coins again ("%d", at least 0).
    void updateCurrentCoinCount_Callback();
    void keyBackClicked() override;
    // The pet-store guide starts once the dialog is on screen.
    void onEnterTransitionDidFinish() override;

private:
    struct Row {
        sk::Image* back = nullptr;
        sk::Button* restFight = nullptr;
        sk::Button* buyUpgrade = nullptr;
    };

    void button_back_touchEvent();
    void button_restFight_touchEvent(int row);
    void button_buyUpgrade_touchEvent(int row);
    void button_left_touchEvent() { chooseSlot(true); }
    void button_right_touchEvent() { chooseSlot(false); }

    // Row states; each takes a row number 1 to 5.
    void showPetState(PetType type);
    void setNotOwnedState(int row, const PetProperty& pet);
    void setCandyLockedState(int row, const PetProperty& pet);
    void setFightState(int row);
    void setRestState(int row, bool left);
    // Upgrade state with the pet's price below level 60, disabled with price 0 from there.
    void setUpgradeOrMaxState(int row);
    void hideMarker(int row);
    Row* rowAt(int row);

    void showSelectPetPos(int row);
    void hideSelectPetPos();
    void chooseSlot(bool left);

    void checkCoinCount(float dt);
    bool shouldShowGuide() const;
    void showRestFightGuide();
    void showSlotGuide();
    void showGuide(TipDialogLayer* tip, sk::Vec2 from, sk::Vec2 to, float halfWidth, const char* textKey);

    sk::Widget* backButton_ = nullptr;
    sk::ScrollView* scrollView_ = nullptr;
    sk::BitmapLabel* coinLabel_ = nullptr;
    std::array<Row, kRowCount> rows_ {};
    sk::Widget* selectPetPos_ = nullptr;
    sk::Button* leftButton_ = nullptr;
    sk::Button* rightButton_ = nullptr;
    int selectedRow_ = 0;
    DialogCallback closeSelector_;
};
