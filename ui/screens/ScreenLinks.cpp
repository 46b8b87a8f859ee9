#include "ui/screens/ScreenLinks.h"

#include "game/run/GameEndlessLayer.h"
#include "game/run/GameLayer.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/maps/SelectLevelLayer2.h"

sk::RefPtr<BaseLayer> createLevelMap(bool secondMap)
{
    if (secondMap) return SelectLevelLayer2::create();
    return SelectLevelLayer::create();
}

sk::RefPtr<BaseLayer> createLevelRun(int level)
{
    if (level == 48) return GameEndlessLayer::create();
    return GameLayer::create();
}
