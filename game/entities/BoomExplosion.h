#pragma once
// One burst of the full-screen bomb: plays the explosion frames once, then
// removes itself.

#include "engine/scene/Sprite.h"

class BoomExplosion : public sk::Sprite {
public:
    static sk::RefPtr<BoomExplosion> create();

    // False when the explosion pictures are missing.
    bool init() override;
};
