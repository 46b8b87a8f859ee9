#pragma once
// The opening story ("film/film.xml"): on the first start it can be skipped scene by
// scene and ends on the first map; as the home screen's attract film (fromHome) any
// touch, like its end, returns to the home screen.

#include "ui/startup/StoryFilmLayer.h"

class StoryBeginLayer : public StoryFilmLayer {
public:
    static constexpr int kSceneStarts[] = { 407, 889, 1335 };

    static sk::RefPtr<StoryBeginLayer> create(bool fromHome);

    using StoryFilmLayer::init;
    bool init(bool fromHome);
    bool isFromHome() const { return fromHome_; }

protected:
    void filmTouched() override;
    void filmFinished() override;

private:
    bool fromHome_ = false;
};
