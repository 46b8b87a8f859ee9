#pragma once
// The common part of the story films: the film armature "film" of one data file at
// the centre of the screen, playing its movement "film" at speed 0.4. Every touch is
// taken (click sound, then filmTouched); when the film ends its actions stop and
// filmFinished says where to go.

#include "engine/fx/Armature.h"
#include "ui/base/BaseLayer.h"

#include <optional>
#include <span>

class StoryFilmLayer : public BaseLayer {
public:
    static constexpr const char* kFilmName = "film";
    static constexpr float kFilmSpeed = 0.4f;

    using BaseLayer::init;
    // Loads `folder`/`stem`.png, .plist and .xml; false when the film cannot be built.
    bool init(const std::string& folder, const std::string& stem);

    bool onTouchBegan(sk::Touch* touch) override;
    virtual void playAnimation_Callback(
        sk::Armature* armature, sk::MovementEventType movementEventType, const std::string& movementName);

    sk::Armature* getFilm() const { return film_; }

protected:
    virtual void filmTouched() = 0;
    virtual void filmFinished() = 0;
    // Goes on from the first of `sceneStarts` (ascending frames) after the current frame;
    // a touch on the first frame of a scene, or in the last scene, changes nothing.
    void skipToNextScene(std::span<const int> sceneStarts);

private:
    sk::Armature* film_ = nullptr; // held by the touch group
};

// The scene start the film jumps to from `frame`, if any (see skipToNextScene).
std::optional<int> nextSceneStart(int frame, std::span<const int> sceneStarts);
