#pragma once
// The scene every screen lives in: it centres the 640 x 960 design area in the
// visible rectangle and covers the gaps around it with filler bars (z 9999).
// lightBars picks "ui/bg_heng.jpg" / "ui/bg_shu.jpg", otherwise their "_black" twins.

#include "engine/scene/Scene.h"

class BaseScene : public sk::Scene {
public:
    static constexpr int kFillerBarZOrder = 9999;

    static sk::RefPtr<BaseScene> create(bool lightBars);
    static sk::RefPtr<BaseScene> create() { return create(true); }

    using sk::Scene::init;
    bool init(bool lightBars);
    bool hasLightBars() const { return lightBars_; }

private:
    bool lightBars_ = true;
};
