/*
 * Plays the second story film, then records it as shown and opens the second map.
 */
#include "ui/startup/StoryTransitionLayer.h"

#include "persistence/GameManager.h"
#include "ui/startup/MapScreens.h"

sk::RefPtr<StoryTransitionLayer> StoryTransitionLayer::create()
{
    return sk::createWithInit<StoryTransitionLayer>();
}

bool StoryTransitionLayer::init()
{
    return StoryFilmLayer::init("film2", "film2");
}

void StoryTransitionLayer::filmFinished()
{
    // Set only when the film has run to its end, so one that was cut short does not count as
    // shown.
    if (GameManager* profile = GameManager::sharedGameManager()) profile->setStoryTransitionShown(true);
    transition2Layer(createSecondMapScreen(), true);
}
