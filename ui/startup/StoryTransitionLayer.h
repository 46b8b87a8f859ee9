#pragma once
// The story shown once when the player first goes on to the second map
// ("film2/film2.xml"): skippable scene by scene; its end marks it shown and opens
// the second map.

#include "ui/startup/StoryFilmLayer.h"

class StoryTransitionLayer : public StoryFilmLayer {
public:
    static constexpr int kSceneStarts[] = { 560, 1410 };

    static sk::RefPtr<StoryTransitionLayer> create();

    bool init() override;

protected:
    void filmTouched() override { skipToNextScene(kSceneStarts); }
    void filmFinished() override;
};
