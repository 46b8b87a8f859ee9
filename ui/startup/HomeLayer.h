#pragma once
// The home (title) screen of "StartUi.json": a tap anywhere starts the game (the
// opening story on the first start, else a map), the back key asks before
// quitting, and after 8 s of idling the opening story plays as an attract film.

#include "ui/base/BaseLayer.h"

namespace sk {
class Label;
}

class HomeLayer : public BaseLayer {
public:
    static constexpr const char* kLayoutFile = "StartUi.json";
    static constexpr const char* kMusic = "music/bg_start.mp3";
    static constexpr float kIdleSeconds = 8.0f;
    // The customer-service line shows the credit on exactly this tap.
    static constexpr int kCreditTap = 10;

    static sk::RefPtr<HomeLayer> create();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;

    // Ends the director, which quits the app.
    virtual void exit();
    // Arms the attract film, except on the first start.
    virtual void schedule4StoryBegin();
    virtual void updateWaitting(float dt);

private:
    void start();
    void kefuTapped(sk::Label& kefu);

    sk::Widget* root_ = nullptr; // the layout, held by the touch group
    int kefuTaps_ = 0;
};
