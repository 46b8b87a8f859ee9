#pragma once
// The dialog of a passed level: the run's figures, the current role, the stars won flying
// into their slots with bursts of sparks, and a share button whose completed share pays a
// coin bonus. Its buttons hand back to the level run: play again, or go on to the map.

#include "ui/dialogs/CallbackDialogLayer.h"

namespace sk {
class BitmapLabel;
class Button;
class Image;
} // namespace sk

class PassLevelDialogLayer : public CallbackDialogLayer {
public:
    static constexpr const char* kLayoutFile = "PassLevelDialogUi.json";

    // `stars` 0 to 3 fly in; any other value flies none.
    static sk::RefPtr<PassLevelDialogLayer> create(BaseLayer* owner, int score, int distance, int coins,
        int stars, DialogCallback restartSelector, DialogCallback nextSelector);
    bool init(BaseLayer* owner, int score, int distance, int coins, int stars, DialogCallback restartSelector,
        DialogCallback nextSelector);

    // The platform reports a completed share: the coins are paid at once, whether or not a
    // pass dialog is open; the next share check of a pass dialog shows the bonus.
    static void shareSuccess();

private:
    void button_next_touchEvent();
    void button_restart_touchEvent();
    void button_share_touchEvent();
    void showRole();
    void startStars(int stars);
    void startBursts();
    void flyStar(int star);
    // 0 greys all three slots; 1 to 3 lights that slot.
    void setStar(int star);
    void checkShare(float dt);

    sk::BitmapLabel* coinLabel_ = nullptr; // parts of the layout
    sk::Button* shareButton_ = nullptr;
    sk::Image* bubble_ = nullptr;
    DialogCallback nextSelector_;
    DialogCallback restartSelector_;
};
