#include "game/run/RunExits.h"

#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "persistence/GameManager.h"
#include "ui/startup/MapScreens.h"
#include "ui/startup/StoryTransitionLayer.h"

sk::RefPtr<BaseLayer> createScreenAfterRun(bool afterPass)
{
    // The first pass into the second map shows the story of the way there first.
    const bool story = afterPass && progressOpensSecondMap()
        && LevelManager::sharedLevelManager()->getAvailableLevel() == levels::kFirstSecondMapLevel
        && !GameManager::sharedGameManager()->isStoryTransitionShown();
    if (story) return StoryTransitionLayer::create();
    return createProgressMapScreen();
}
