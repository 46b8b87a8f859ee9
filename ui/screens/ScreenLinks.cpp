#include "ui/screens/ScreenLinks.h"

#include "game/run/GameEndlessLayer.h"
#include "game/run/GameLayer.h"

sk::RefPtr<BaseLayer> createLevelRun(int level)
{
    if (level == 48) return GameEndlessLayer::create();
    return GameLayer::create();
}
