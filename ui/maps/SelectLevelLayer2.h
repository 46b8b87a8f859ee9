#pragma once
// The second level-select map (levels 31 to 42), laid out by the level pack; "Button_previous"
// goes back to the first map.

#include "ui/maps/LevelMapLayer.h"

class SelectLevelLayer2 : public LevelMapLayer {
public:
    // Null when the pack's layout is not installed.
    static sk::RefPtr<SelectLevelLayer2> create();
    SelectLevelLayer2();
    bool init() override;
};
