#pragma once
// The role screen: a full-screen dialog to browse the four roles, see each one's picture, level,
// attack and skill with a demonstration of her shooting, unlock a role with coins, raise an owned
// one a level or straight to the top level, and choose the role to fly. It hides the screen that
// opened it while it is open.

#include "content/RoleProperty.h"
#include "ui/dialogs/CallbackDialogLayer.h"
#include "ui/screens/ShotDemo.h"

namespace sk {
class BitmapLabel;
class Button;
class Image;
class ProgressBar;
} // namespace sk

class RoleDialogLayer : public CallbackDialogLayer {
public:
    static constexpr const char* kLayoutFile = "RoleUi.json";
    static constexpr int kDialogTag = 11012;
    static constexpr int kUnlockNoteTag = 20001;
    static constexpr int kLevelMaxPrice = 600000;

    // `chooseSelector` runs on the owner when a role is chosen, `closeSelector` when the dialog
    // is left; either may be empty. Show it with DoModal.
    static sk::RefPtr<RoleDialogLayer> create(
        BaseLayer* owner, DialogCallback chooseSelector, DialogCallback closeSelector);
    virtual bool init(BaseLayer* owner, DialogCallback chooseSelector, DialogCallback closeSelector);
    virtual void updateCoins(float dt);
    virtual void button_back_touchEvent();
    virtual void button_left_touchEvent();
    virtual void button_right_touchEvent();
    virtual void button_buy_touchEvent();
    virtual void button_levelmax_touchEvent();
    virtual void button_confirm_touchEvent();
    virtual void addBullet(float dt);
    virtual void updateBullet(float dt);
    virtual void setCurrentCoinCount(int count);
    virtual void setCurrentLevel(int level);
    virtual void setRoleInfo2UI(RoleType type);
    virtual void playParticle(const char* file, sk::Vec2 point);
    virtual void playLevelupAnimation();
    virtual void updateCurrentCoinCount_Callback();
    virtual void btnBuyClick_Callback();

    void keyBackClicked() override { button_back_touchEvent(); }

    const RoleProperty& getBrowsedRole() const { return role_; }

private:
    RoleType browsedType() const { return static_cast<RoleType>(role_.roleType); }
    // Whether the browsed role may fly: owned, and the sweet one only from level 30 on.
    bool isBrowsedRoleFlyable() const;
    // Unlocks the browsed role and makes her the current one.
    void unlockBrowsedRole();
    // Pays `price` from the profile and shows the coins left.
    void pay(int price);
    void browse(const RoleProperty& role);
    // The browsed role flies from now on: marked, and handed to the owner.
    void chooseBrowsedRole();
    void showFightMark();

    sk::Button* buyButton_ = nullptr; // parts of the layout
    sk::Button* levelMaxButton_ = nullptr;
    sk::Widget* levelMaxPicture_ = nullptr;
    sk::Widget* levelMaxLabel_ = nullptr;
    sk::BitmapLabel* coinLabel_ = nullptr;
    sk::Image* roleImage_ = nullptr;
    sk::Image* nameImage_ = nullptr;
    sk::BitmapLabel* levelLabel_ = nullptr;
    sk::BitmapLabel* attackLabel_ = nullptr;
    sk::Image* skillImage_ = nullptr;
    sk::ProgressBar* attackBar_ = nullptr;
    sk::Image* infoImage_ = nullptr;
    sk::Widget* priceCoin_ = nullptr;
    sk::BitmapLabel* priceLabel_ = nullptr;
    sk::Widget* fightMark_ = nullptr;
    DialogCallback chooseSelector_;
    DialogCallback closeSelector_;
    ShotDemo shots_;
    RoleProperty role_;
};
