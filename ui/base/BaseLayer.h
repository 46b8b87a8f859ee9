#pragma once
// The base of every screen: a layer alone in a BaseScene, whose widgets live in
// its UI touch group (z 1). The layer itself takes no touches; its back key is on.

#include "engine/scene/Layer.h"
#include "engine/ui/TouchGroup.h"

class BaseLayer : public sk::Layer {
public:
    bool init() override;

    // Replaces the running scene at once by a new BaseScene (filler bars per
    // `lightBars`) holding `next` alone; nothing happens when `next` is null.
    virtual void transition2Layer(BaseLayer* next, bool lightBars);
    virtual void playClickedEffect();

    sk::TouchGroup* getTouchGroup() const { return touchGroup_; }

protected:
    sk::TouchGroup* touchGroup_ = nullptr; // a child of this layer, which owns it
};
