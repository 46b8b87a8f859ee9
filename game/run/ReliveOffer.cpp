/*
 * Asks whether to buy a relive, or declines at once when the coins fall short. It compares the
 * balance with the price, builds the text and hands both callbacks to the dialog; no coins are
 * taken here.
 */
#include "game/run/ReliveOffer.h"

#include "persistence/GameManager.h"
#include "platform/PlatformInfo.h"
#include "ui/dialogs/MessageDialogs.h"

#include <cstdio>
#include <string>

void offerPaidRelive(BaseLayer* owner, int price, DialogCallback pay, DialogCallback decline)
{
    GameManager* profile = GameManager::sharedGameManager();
    // A balance equal to the price is enough.
    if (profile->getCoinCount() < price) {
        if (decline) decline();
        return;
    }
    const std::string offer = profile->getString("failDialogContent1");
    char text[160];
    // Text too long for the buffer is cut at 159 bytes, not written past its end.
    if (PlatformInfo::getLanguage() == "jp")
        std::snprintf(text, sizeof text, "%d%s", price, offer.c_str());
    else
        std::snprintf(text, sizeof text, "%s%d", offer.c_str(), price);
    const std::string question = profile->getString("failDialogContent2");
    auto dialog
        = Normal2BtnsDialogLayer::create(owner, text, question.c_str(), std::move(pay), std::move(decline));
    if (dialog) dialog->DoModal();
}
