/*
 * Picks the type of run to build from the level, which is not handed on.
 */
#include "ui/screens/ScreenLinks.h"

#include "content/LevelNumbers.h"
#include "game/run/GameEndlessLayer.h"
#include "game/run/GameLayer.h"

sk::RefPtr<BaseLayer> createLevelRun(int level)
{
    if (level == levels::kEndlessLevel) return GameEndlessLayer::create();
    return GameLayer::create();
}
