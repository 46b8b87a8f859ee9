/*
 * Builds the map from secondMapDescription and wires its switch button to replace it with a new
 * SelectLevelLayer, which is created only when the button is released.
 */
#include "ui/maps/SelectLevelLayer2.h"

#include "ui/maps/SelectLevelLayer.h"

sk::RefPtr<SelectLevelLayer2> SelectLevelLayer2::create()
{
    return sk::createWithInit<SelectLevelLayer2>();
}

SelectLevelLayer2::SelectLevelLayer2()
    : LevelMapLayer(secondMapDescription())
{
}

bool SelectLevelLayer2::init()
{
    if (!LevelMapLayer::init()) return false;
    onReleased(switchButton,
        [this] { switchMap([] { return sk::RefPtr<LevelMapLayer>(SelectLevelLayer::create()); }); });
    return true;
}
