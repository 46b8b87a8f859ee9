/*
 * Keeps a level's running time as a count of calls.
 */
#include "game/entities/LevelTimer.h"

sk::RefPtr<levelTimer> levelTimer::create()
{
    return sk::createWithInit<levelTimer>();
}

void levelTimer::updateLevelTime(float)
{
    ++levelTime_;
}
