/*
 * Plays the click, and stays silent when there is no profile to ask.
 */
#include "ui/base/ClickSound.h"

#include "engine/audio/AudioEngine.h"
#include "persistence/GameManager.h"

void playClickSound()
{
    GameManager* profile = GameManager::sharedGameManager();
    if (profile && profile->getSoundEnable()) sk::AudioEngine::shared().playEffect(kClickSound);
}
