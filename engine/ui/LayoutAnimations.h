#pragma once
// Named timeline animations of a layout, kept by the layout's root widget.
//
// An animation runs for `frames` frames at 60 per second. Each track drives one
// widget (found by name below the root when the animation starts) through keys
// per property; between two keys a value moves linearly, before the first key
// it holds the first value and after the last key the last one. Visibility
// switches at its keys. A looping animation starts over after its last frame;
// a one-shot one ends on its last frame and then runs its completion callback.

#include "engine/base/Ref.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sk {

class Widget;

enum class AnimatedProperty { Position, Scale, Rotation, Opacity, Color, Visible };

struct AnimationKey {
    float frame = 0;
    std::array<float, 3> value {};
};

struct AnimationChannel {
    AnimatedProperty property;
    std::vector<AnimationKey> keys; // by frame
};

struct AnimationTrack {
    std::string widget;
    std::vector<AnimationChannel> channels;
};

struct TimelineAnimation {
    float frames = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

class LayoutAnimations : public Ref {
public:
    static constexpr float kFramesPerSecond = 60;

    void add(const std::string& name, TimelineAnimation animation);
    bool has(const std::string& name) const { return animations_.count(name) > 0; }

    // Starts (or restarts) `name` on the layout below `root`; its first frame
    // shows at once. False when there is no such animation.
    bool play(Widget& root, const std::string& name, std::function<void()> onComplete);
    // Leaves the widgets as they are; the completion callback does not run.
    void stop(Widget& root, const std::string& name);

private:
    std::map<std::string, TimelineAnimation> animations_;
};

} // namespace sk
