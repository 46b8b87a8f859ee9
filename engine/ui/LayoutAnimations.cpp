/*
 * Plays named keyframe animations on widgets below a root. add stores a definition with its keys
 * sorted; play copies it into a Playback, finds the target widgets and schedules a step on the
 * root. Each step turns elapsed time into a frame, and show samples every channel there and
 * applies the values. The step ends itself when an animation that does not loop reaches its last
 * frame, or stop removes it.
 */
#include "engine/ui/LayoutAnimations.h"

#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sk {

namespace {

// Needs at least one key, in frame order. Outside the keys the nearest end value holds; between
// keys at 10 and 20 with values 0 and 100, frame 15 gives t 0.5 and value 50.
std::array<float, 3> sample(const AnimationChannel& channel, float frame)
{
    const std::vector<AnimationKey>& keys = channel.keys;
    if (frame <= keys.front().frame) return keys.front().value;
    if (frame >= keys.back().frame) return keys.back().value;
    // Finds the first key after frame. The checks above ensure it has a neighbour before it, and
    // b.frame is greater than a.frame even when keys share a frame, so the division is never by
    // zero.
    const auto next = std::upper_bound(
        keys.begin(), keys.end(), frame, [](float f, const AnimationKey& key) { return f < key.frame; });
    const AnimationKey& a = *(next - 1);
    // Visibility holds the earlier key's value until the next key instead of blending.
    if (channel.property == AnimatedProperty::Visible) return a.value;
    const AnimationKey& b = *next;
    const float t = (frame - a.frame) / (b.frame - a.frame);
    std::array<float, 3> out {};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
    return out;
}

uint8_t toByte(float v)
{
    // Rounds before clamping: 254.6 becomes 255 and -3 becomes 0.
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

void applyChannel(Widget& widget, const AnimationChannel& channel, float frame)
{
    if (channel.keys.empty()) return;
    const std::array<float, 3> v = sample(channel, frame);
    switch (channel.property) {
    case AnimatedProperty::Position:
        widget.setPosition(v[0], v[1]);
        break;
    case AnimatedProperty::Scale:
        widget.setScale(v[0], v[1]);
        break;
    case AnimatedProperty::Rotation:
        widget.setRotation(v[0]);
        break;
    case AnimatedProperty::Opacity:
        widget.setOpacity(toByte(v[0]));
        break;
    case AnimatedProperty::Color:
        widget.setColor({ toByte(v[0]), toByte(v[1]), toByte(v[2]) });
        break;
    case AnimatedProperty::Visible:
        widget.setVisible(v[0] >= 0.5f);
        break;
    }
}

// One running animation: its definition, the widgets it drives and the time so far.
struct Playback {
    TimelineAnimation animation;
    // The track pointers refer into this object's own animation, which must not be changed once
    // they are taken.
    std::vector<std::pair<RefPtr<Widget>, const AnimationTrack*>> targets;
    std::function<void()> onComplete;
    double elapsed = 0;

    void show(float frame) const
    {
        for (const auto& [widget, track] : targets)
            for (const AnimationChannel& channel : track->channels)
                applyChannel(*widget, channel, frame);
    }
};

std::string stepKey(const std::string& name)
{
    return "layout-animation:" + name;
}

} // namespace

void LayoutAnimations::add(const std::string& name, TimelineAnimation animation)
{
    for (AnimationTrack& track : animation.tracks)
        for (AnimationChannel& channel : track.channels)
            std::stable_sort(channel.keys.begin(), channel.keys.end(),
                [](const AnimationKey& a, const AnimationKey& b) { return a.frame < b.frame; });
    animations_[name] = std::move(animation);
}

bool LayoutAnimations::play(Widget& root, const std::string& name, std::function<void()> onComplete)
{
    const auto found = animations_.find(name);
    if (found == animations_.end()) return false;
    auto playback = std::make_shared<Playback>();
    // A copy, so add can replace the name while this run goes on.
    playback->animation = found->second;
    playback->onComplete = std::move(onComplete);
    for (const AnimationTrack& track : playback->animation.tracks)
        if (Widget* widget = root.seekWidgetByName(track.widget))
            playback->targets.emplace_back(RefPtr<Widget>(widget), &track);
    // Applies the first pose at once rather than at the first step.
    playback->show(0);

    const std::string key = stepKey(name);
    Widget* owner = &root; // the step belongs to the root and ends with it
    root.schedule(
        [playback, owner, key](float dt) {
            playback->elapsed += dt;
            const float frames = playback->animation.frames;
            float frame = static_cast<float>(playback->elapsed * kFramesPerSecond);
            // Frame times add up with rounding; a hair before the end counts as the end.
            if (!playback->animation.loop && frame >= frames - 1e-3f) {
                playback->show(frames);
                // The callback is moved out and the step unscheduled before the call, so a
                // callback that plays the same name again does not have its new step removed here.
                const std::function<void()> done = std::move(playback->onComplete);
                owner->unschedule(key);
                if (done) done();
                return;
            }
            // With 60 frames, frame 130 becomes 10; the check on frames avoids fmod by zero.
            if (playback->animation.loop && frames > 0) frame = std::fmod(frame, frames);
            playback->show(frame);
        },
        key);
    return true;
}

void LayoutAnimations::stop(Widget& root, const std::string& name)
{
    // onComplete is not called, and the widgets keep the values last applied.
    root.unschedule(stepKey(name));
}

} // namespace sk
