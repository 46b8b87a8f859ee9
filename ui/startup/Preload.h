#pragma once
// The splash shown at launch: three film armatures fill the visible area; when the
// cover has appeared it waits three half-second ticks, vanishes and hands over to
// the home screen. Touches are ignored.

#include "engine/fx/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <vector>

class Preload : public sk::Layer {
public:
    static sk::RefPtr<Preload> create();
    // A plain scene holding a new splash.
    static sk::RefPtr<sk::Scene> scene();

    bool init() override;

private:
    sk::Armature* addFilm(const char* name, float extraScale, const char* movement);
    void coverMovement_Callback(
        sk::Armature* armature, sk::MovementEventType type, const std::string& movement);
    void tick(float dt);

    std::vector<sk::RefPtr<sk::Armature>> armatures_; // also children, in creation order
    sk::Armature* cover_ = nullptr; // "scene_pre_bc", the last of armatures_
    int ticks_ = 0;
};
