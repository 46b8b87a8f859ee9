#pragma once
// The help screen: laid over its owner, which it hides while shown, with the player's coins.
// The back key or "Button_back" shows the owner again, calls its close callback and closes.

#include "ui/dialogs/CallbackDialogLayer.h"

class HelpDialogLayer : public CallbackDialogLayer {
public:
    static constexpr const char* kLayoutFile = "HelpUi.json";

    static sk::RefPtr<HelpDialogLayer> create(BaseLayer* owner, DialogCallback closeSelector);
    bool init(BaseLayer* owner, DialogCallback closeSelector);

    // Shows the profile's coins again ("%d", at least 0).
    void updateCurrentCoinCount_Callback();
    void keyBackClicked() override;

private:
    void close();

    DialogCallback closeSelector_;
};
