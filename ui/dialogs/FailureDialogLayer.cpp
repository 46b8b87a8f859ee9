/*
 * Builds the dialog of a lost run. init loads the layout, wires the two buttons, fills in the
 * figures and picks a tip picture; each button then closes the dialog and hands one of the two
 * stored callbacks to the owner.
 */
#include "ui/dialogs/FailureDialogLayer.h"

#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "platform/PlatformInfo.h"

sk::RefPtr<FailureDialogLayer> FailureDialogLayer::create(BaseLayer* owner, int score, int distance,
    int coins, DialogCallback menuSelector, DialogCallback restartSelector)
{
    return sk::createWithInit<FailureDialogLayer>(
        owner, score, distance, coins, std::move(menuSelector), std::move(restartSelector));
}

bool FailureDialogLayer::init(BaseLayer* owner, int score, int distance, int coins,
    DialogCallback menuSelector, DialogCallback restartSelector)
{
    if (!BaseDialogLayer::init(kLayoutFile, owner)) return false;
    onReleased(
        "Button_menu", [this] { closeAndFireOwnerCallback(menuSelector_, "button_cancel_touchEvent"); });
    onReleased("Button_restart",
        [this] { closeAndFireOwnerCallback(restartSelector_, "button_confirm_touchEvent"); });
    showRunFigures(score, distance, coins);
    // The tip pictures are stored as "text/tips1" to "text/tips3", without an extension.
    const long tip = sk::GameRandom::draw() % 3 + 1;
    // A draw of 7 gives 7 % 3 + 1 = 2 and so "text/tips2". Without this image in the layout the
    // dialog simply opens with no new tip.
    if (auto* picture = dynamic_cast<sk::Image*>(findWidget("Image_tips_content")))
        picture->loadTexture("text/tips" + std::to_string(tip));
    // The button handlers capture `this` and read these members only on release, so filling them
    // after onReleased is early enough.
    menuSelector_ = std::move(menuSelector);
    restartSelector_ = std::move(restartSelector);
    PlatformInfo::showBannerAd();
    return true;
}
