/*
 * Runs the help screen over a hidden owner. init hides the owner, shows the coins and takes the
 * back key; the button and the back key both end in close, which undoes these steps in turn and
 * calls the stored callback.
 */
#include "ui/dialogs/HelpDialogLayer.h"

#include "persistence/GameManager.h"
#include "platform/PlatformInfo.h"
#include "ui/base/BaseLayer.h"

#include <algorithm>

sk::RefPtr<HelpDialogLayer> HelpDialogLayer::create(BaseLayer* owner, DialogCallback closeSelector)
{
    return sk::createWithInit<HelpDialogLayer>(owner, std::move(closeSelector));
}

bool HelpDialogLayer::init(BaseLayer* owner, DialogCallback closeSelector)
{
    if (!BaseDialogLayer::init(kLayoutFile, owner)) return false;
    closeSelector_ = std::move(closeSelector);
    if (ownerLayer) ownerLayer->setVisible(false);
    onReleased("Button_back", [this] {
        playClickedEffect();
        close();
    });
    // The label is filled before the dialog is shown, so the layout's placeholder text does not
    // appear.
    updateCurrentCoinCount_Callback();
    setKeypadEnabled(true);
    PlatformInfo::showBannerAd();
    return true;
}

void HelpDialogLayer::updateCurrentCoinCount_Callback()
{
    const GameManager* profile = GameManager::sharedGameManager();
    // A missing profile and a negative count both show as 0: a count of -5 becomes max(0, -5) = 0.
    setLabelText("BitmapLabel_coinCount", std::to_string(std::max(0, profile ? profile->getCoinCount() : 0)));
}

void HelpDialogLayer::keyBackClicked()
{
    playClickedEffect();
    close();
}

void HelpDialogLayer::close()
{
    // Closing starts once: the back key, like the buttons, is done with the dialog from here.
    setKeypadEnabled(false);
    // The owner is visible again before its callback runs, so the callback can work on a shown
    // layer. Without an owner the callback is not called, but the dialog still closes.
    if (ownerLayer) {
        ownerLayer->setVisible(true);
        if (closeSelector_) closeSelector_();
    }
    HideModal();
    PlatformInfo::hideBannerAd();
}
