/*
 * Turns a JSON object of named animations into timeline data. A key in the layout may set several
 * properties at one frame; readTrack() splits such keys into one channel per property, using the
 * table of properties to know each one's JSON name and size. The result is never null: input that
 * is not an object gives an empty set.
 */
#include "engine/ui/detail/LayoutAnimationReader.h"

#include "engine/ui/detail/LayoutJson.h"

namespace sk {

namespace {

struct PropertyName {
    const char* key;
    AnimatedProperty property;
    int count; // numbers in a value
};

// The row order is also the order of the channels in a track.
constexpr PropertyName kProperties[] = {
    { "position", AnimatedProperty::Position, 2 },
    { "scale", AnimatedProperty::Scale, 2 },
    { "rotation", AnimatedProperty::Rotation, 1 },
    { "opacity", AnimatedProperty::Opacity, 1 },
    { "color", AnimatedProperty::Color, 3 },
    { "visible", AnimatedProperty::Visible, 1 },
};

bool readKeyValue(const Json::Value& value, const PropertyName& name, AnimationKey& key)
{
    if (name.property == AnimatedProperty::Visible) {
        if (!value.isBool()) return false;
        // Only JSON true or false counts; it is stored as 1 or 0 in the first number.
        key.value[0] = value.asBool() ? 1 : 0;
        return true;
    }
    if (name.property == AnimatedProperty::Position || name.property == AnimatedProperty::Color) {
        if (!value.isArray()) return false; // a lone number is no point or colour
    }
    // A lone number fills all components, so a "scale" of 2 becomes (2, 2).
    return layout_json::readNumbers(value, key.value.data(), name.count);
}

AnimationTrack readTrack(const Json::Value& options)
{
    AnimationTrack track;
    layout_json::readString(options, "widget", track.widget);
    const Json::Value& keys = layout_json::member(options, "keys");
    for (const PropertyName& name : kProperties) {
        AnimationChannel channel { name.property, {} };
        // Goes through all keys once per property. A key with "position" and "opacity" at frame 10
        // adds one entry to each of those two channels. Keys keep the order they have in the
        // layout.
        for (const Json::Value& keyOptions : keys) {
            AnimationKey key;
            if (!layout_json::readFloat(keyOptions, "frame", key.frame)) continue;
            if (readKeyValue(layout_json::member(keyOptions, name.key), name, key))
                channel.keys.push_back(key);
        }
        if (!channel.keys.empty()) track.channels.push_back(std::move(channel));
    }
    return track;
}

} // namespace

RefPtr<LayoutAnimations> readLayoutAnimations(const Json::Value& animations)
{
    auto result = makeRef<LayoutAnimations>();
    if (!animations.isObject()) return result;
    for (const std::string& name : animations.getMemberNames()) {
        const Json::Value& options = animations[name];
        TimelineAnimation animation;
        // The length is required and may be 0; without it the animation is skipped, while a
        // missing "loop" just keeps the default.
        if (!layout_json::readFloat(options, "frames", animation.frames) || animation.frames < 0) continue;
        layout_json::readBool(options, "loop", animation.loop);
        const Json::Value& tracks = layout_json::member(options, "tracks");
        if (tracks.isArray())
            for (const Json::Value& track : tracks)
                animation.tracks.push_back(readTrack(track));
        result->add(name, std::move(animation));
    }
    return result;
}

} // namespace sk
