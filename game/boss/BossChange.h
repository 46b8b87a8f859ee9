#pragma once
// One flash of the changing boss: six frames of "change/change.plist", 1/12 s
// each, played once; then it removes itself.

#include "engine/scene/Sprite.h"

class BossChange : public sk::Sprite {
public:
    // Null when the sheet or a frame is missing.
    static sk::RefPtr<BossChange> create();
    bool init() override;
};
