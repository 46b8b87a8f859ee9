#pragma once
// The screen between the map and a level run: the player's records, the current role flying
// with her two pets and shooting, the role's one-tap upgrade, the pet slots, the counts of the
// two carried items and the coins. It opens the role and pet screens, starts the run of the
// current level (the endless run for level 48) or goes back to the map.
//
// Building, buttons and callbacks are in GameConfirmLayer.cpp, the shooting demonstration in
// GameConfirmDemo.cpp.

#include "content/PetProperty.h"
#include "content/RoleProperty.h"
#include "ui/base/BaseLayer.h"
#include "ui/screens/ShotDemo.h"

namespace sk {
class BitmapLabel;
class Button;
class Image;
class Widget;
} // namespace sk

class GameConfirmLayer : public BaseLayer {
public:
    static constexpr const char* kLayoutFile = "GameConfirmUi.json";
    static constexpr int kLeftPetTag = 7777;
    static constexpr int kRightPetTag = 6666;
    static constexpr int kFingerTag = 10105;
    static constexpr int kRunTag = 11001;
    static constexpr int kRoleScreenTag = 11012;

    // Null when the base layer cannot be initialised.
    static sk::RefPtr<GameConfirmLayer> create();
    bool init() override;
    // The pet guide, once, when it is due.
    void onEnter() override;
    void keyBackClicked() override;

    // The role screen chose a role: closes it, then shows the role, coins, level and price anew.
    virtual void updateCurrentRole_Callback();
    // The pet screen closed: the slots, the demonstration, the coins and the bubble anew.
    virtual void updateCurrentPets_Callback();
    virtual void updateCurrentCoinCountAndItems_Callback();

private:
    void findWidgets();
    void button_back_touchEvent();
    void button_role_touchEvent();
    void button_pet_touchEvent();
    void button_role_upgrade_touchEvent();
    void button_confirm_touchEvent();
    void startRun();
    // A run that cannot be built leaves the player on this screen rather than under the curtain.
    void reopen();

    void showRecords();
    void showRoleHeadAndName();
    void showRoleLevel();
    void showUpgradePrice();
    void showPetSlots();
    void showItemCount(sk::Button* slot, sk::BitmapLabel* label, int count);
    void updateBubble();
    void showFingerAnimation(sk::Widget* button);
    void showGuide();
    void updateCoins(float dt);

    // The demonstration (GameConfirmDemo.cpp).
    bool initDemo();
    // Shows the current role with the pets of both slots.
    void showCurrentRolePets();
    void setRolePets2UI(const RoleProperty& role, const PetProperty& leftPet, const PetProperty& rightPet);
    void placePet(const PetProperty& pet, int tag, float dx, const char* timer);
    void addPetBullet(int tag);
    void updatePetBullet(float dt);

    sk::Widget* root_ = nullptr; // the layout, a child of the touch group
    sk::Button* roleButton_ = nullptr;
    sk::Button* leftPetButton_ = nullptr;
    sk::Button* rightPetButton_ = nullptr;
    sk::Button* rightItemButton_ = nullptr;
    sk::Button* leftItemButton_ = nullptr;
    sk::Button* upgradeButton_ = nullptr;
    sk::BitmapLabel* coinLabel_ = nullptr;
    sk::BitmapLabel* highScoreLabel_ = nullptr;
    sk::BitmapLabel* distanceLabel_ = nullptr;
    sk::BitmapLabel* totalKillLabel_ = nullptr;
    sk::BitmapLabel* levelLabel_ = nullptr;
    sk::Image* nameImage_ = nullptr;
    sk::BitmapLabel* roleLevelLabel_ = nullptr;
    sk::BitmapLabel* priceLabel_ = nullptr;
    sk::BitmapLabel* rightItemCountLabel_ = nullptr;
    sk::BitmapLabel* leftItemCountLabel_ = nullptr;
    sk::Image* bubble_ = nullptr;
    ShotDemo roleShots_;
    ShotDemo petShots_;
};
