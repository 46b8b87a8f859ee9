/*
 * Pays the coins only when a game manager exists, but raises the in-memory flag either way.
 */
#include "content/ShareReward.h"

#include "persistence/GameManager.h"

namespace {

bool pending = false;

} // namespace

void ShareReward::grant()
{
    if (GameManager* profile = GameManager::sharedGameManager()) {
        profile->setCoinCount(profile->getCoinCount() + kCoins);
    }
    pending = true;
}

bool ShareReward::isPending()
{
    return pending;
}

void ShareReward::clearPending()
{
    pending = false;
}
