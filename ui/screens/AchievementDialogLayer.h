#pragma once
// The achievements screen: the six achievements, each with its progress through its steps,
// the coin reward of its current step and a button that collects the reward once the step is
// reached. Collecting pays the coins at once and celebrates: coins fly to the counter, coin
// bursts play there, and fireworks go off when an achievement's last step is collected.
// A share button asks the phone to share; the dialog stays open.

#include "ui/dialogs/CallbackDialogLayer.h"

#include <array>

namespace sk {
class Button;
class Widget;
} // namespace sk

class AchievementDialogLayer : public CallbackDialogLayer {
public:
    static constexpr const char* kLayoutFile = "AchievementDialogUi.json";
    static constexpr int kItemCount = 6;
    // Item i of the list (1 to 6) shows the achievement named at position i - 1.
    static constexpr std::array<const char*, kItemCount> kAchievementNames
        = { "PASS_LEVEL", "ROLE_LV", "ADOPT_ELF", "UNLOCK_ROLE", "KILL_ENEMY", "STAR_COUNT" };

    static sk::RefPtr<AchievementDialogLayer> create(BaseLayer* owner, DialogCallback closeSelector);
    bool init(BaseLayer* owner, DialogCallback closeSelector);

    // Shows the profile's coins again ("%d", at least 0).
    void updateCurrentCoinCount_Callback();
    void keyBackClicked() override;

private:
    void button_back_touchEvent();
    void button_share_touchEvent();
    void button_ok_touchEvent(int item);

    // Progress, reward, description and collect button of item 1 to 6.
    void refreshItem(int item);
    void setOkHighlighted(sk::Button* ok, bool highlighted);
    sk::Vec2 inDialogSpace(const sk::Widget* widget) const;
    void celebrateFinish(int item);

    DialogCallback closeSelector_;
    std::array<sk::Widget*, kItemCount> items_ {};
    sk::Widget* coinLabel_ = nullptr;
};
