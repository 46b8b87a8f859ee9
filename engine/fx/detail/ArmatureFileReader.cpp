/*
 * Checks the Value tree of an armature file and turns it into armature data. buildArmatureFile
 * runs a Builder, which descends from sheets and armatures to bones, movements, tracks and keys,
 * and gives up at the first broken rule. The reason travels in the builder's error, while the
 * methods themselves only report success or failure. The readers of optional keys leave their
 * output alone when the key is missing, so callers put the default there first. Bones are read
 * before movements, because each track looks up its bone and starts from that bone's rest pose.
 */
#include "engine/fx/detail/ArmatureFileReader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace sk {

namespace {

// The tween names a file may use, matched exactly and with case. An easing without a row here
// cannot be chosen by a file.
constexpr std::pair<const char*, TweenEasing> kTweenNames[] = {
    { "hold", TweenEasing::Hold },
    { "linear", TweenEasing::Linear },
    { "sineIn", TweenEasing::SineIn },
    { "sineOut", TweenEasing::SineOut },
    { "sineInOut", TweenEasing::SineInOut },
    { "exponentialIn", TweenEasing::ExponentialIn },
    { "exponentialOut", TweenEasing::ExponentialOut },
    { "exponentialInOut", TweenEasing::ExponentialInOut },
    { "backIn", TweenEasing::BackIn },
    { "backOut", TweenEasing::BackOut },
    { "bounceOut", TweenEasing::BounceOut },
    { "elasticOut", TweenEasing::ElasticOut },
};

// Numbers given as JSON numbers or as text ("12.5"); anything else gives nullopt.
std::optional<double> numberOf(const Value& v)
{
    if (v.type() == Value::Type::Integer || v.type() == Value::Type::Real) return v.asDouble();
    if (v.type() != Value::Type::String) return std::nullopt;
    const std::string text = v.asString();
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so the whole text was a number only if it
    // stopped at the end: "12.5" passes, "12px" does not. Empty text also stops at its end and
    // needs its own test.
    if (text.empty() || *end != '\0') return std::nullopt;
    return d;
}

// Up to N numbers as a JSON array or as text "a,b,c".
template <size_t N> std::optional<std::array<double, N>> numbersOf(const Value& v)
{
    std::array<double, N> out {};
    if (v.type() == Value::Type::Array) {
        // The count must match exactly; a shorter or longer array is refused.
        if (v.size() != N) return std::nullopt;
        for (size_t i = 0; i < N; ++i) {
            const std::optional<double> d = numberOf(v[i]);
            if (!d) return std::nullopt;
            out[i] = *d;
        }
        return out;
    }
    const std::string text = v.asString();
    size_t start = 0;
    for (size_t i = 0; i < N; ++i) {
        // The last part runs to the end of the text, so surplus numbers end up in it and fail: for
        // N = 2, "1,2,3" leaves "2,3", which is no number. Too few numbers fail for want of a
        // comma.
        const size_t comma = i + 1 < N ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return std::nullopt;
        // strtod skips leading blanks, so "1, 2" reads like "1,2". A trailing comma, as in "1,",
        // leaves an empty part, which is refused.
        const std::optional<double> d = numberOf(Value(text.substr(start, comma - start)));
        if (!d) return std::nullopt;
        out[i] = *d;
        start = comma + 1;
    }
    return out;
}

// Reads one tree. The error is never cleared, so a second tree needs a new Builder; otherwise it
// would report the reason of the first.
class Builder {
public:
    std::string error;

    std::optional<ArmatureFile> file(const Value& tree)
    {
        ArmatureFile out;
        for (const Value& sheet : tree["sheets"].asArray()) {
            out.sheets.push_back(sheet["file"].asString());
            if (out.sheets.back().empty()) {
                fail("a sheet has no file");
                return std::nullopt;
            }
        }
        for (const Value& a : tree["armatures"].asArray()) {
            ArmatureData armature;
            // The local variable hides the method of the same name, hence the explicit this.
            if (!this->armature(a, armature)) return std::nullopt;
            out.armatures.push_back(std::move(armature));
        }
        // An armature is required, whereas the sheet list may be empty.
        if (out.armatures.empty()) {
            fail("no armature");
            return std::nullopt;
        }
        return out;
    }

private:
    // Keeps the first reason; always false.
    bool fail(std::string why)
    {
        if (error.empty()) error = std::move(why);
        return false;
    }

    bool has(const Value& v, const char* key) const { return v.find(key) != nullptr; }

    bool number(const Value& v, const char* key, double& out)
    {
        // A missing key counts as success and keeps the caller's default; only a key that is
        // present but unreadable fails.
        if (!has(v, key)) return true;
        const std::optional<double> d = numberOf(v[key]);
        if (!d) return fail(std::string("\"") + key + "\" is no number");
        out = *d;
        return true;
    }

    template <class T> bool whole(const Value& v, const char* key, T& out, double lo, double hi)
    {
        // Starts from the caller's default, so a missing key passes through the same range check
        // as a given one.
        double d = static_cast<double>(out);
        if (!number(v, key, d)) return false;
        // Checked before the cast, which would be undefined for a value that does not fit T. Any
        // fraction is cut off afterwards: with a limit of 255, 12.7 gives 12 but 255.5 is refused.
        if (d < lo || d > hi) return fail(std::string("\"") + key + "\" is out of range");
        out = static_cast<T>(d);
        return true;
    }

    template <size_t N> bool numbers(const Value& v, const char* key, std::array<double, N>& out)
    {
        if (!has(v, key)) return true;
        const auto list = numbersOf<N>(v[key]);
        if (!list) return fail(std::string("\"") + key + "\" needs " + std::to_string(N) + " numbers");
        out = *list;
        return true;
    }

    bool flag(const Value& v, const char* key, bool& out)
    {
        if (!has(v, key)) return true;
        const Value& f = v[key];
        if (f.type() == Value::Type::Bool) {
            out = f.asBool();
            return true;
        }
        // Text must be exactly "true" or "false"; "True" or "yes" is refused instead of counting
        // as false.
        const std::string text = f.asString();
        if (text != "true" && text != "false") return fail(std::string("\"") + key + "\" is no flag");
        out = text == "true";
        return true;
    }

    bool tween(const Value& v, TweenEasing& out)
    {
        // Keeps what the caller set: linear for a movement, the movement's own tween for a key.
        if (!has(v, "tween")) return true;
        const std::string name = v["tween"].asString();
        for (const auto& [known, easing] : kTweenNames) {
            if (name == known) {
                out = easing;
                return true;
            }
        }
        return fail("unknown tween \"" + name + "\"");
    }

    // Reads the pose keys of `v` over `pose`, which holds the defaults.
    bool pose(const Value& v, BonePose& pose)
    {
        // Working copies in double, the type the readers fill. They start with the defaults, so
        // missing keys write the old values back. Display and opacity are read straight into the
        // pose, so after a failure it may be partly changed; callers then abandon the file.
        std::array<double, 2> position { pose.position.x, pose.position.y };
        std::array<double, 2> scale { pose.scale.x, pose.scale.y };
        std::array<double, 3> color { double(pose.color.r), double(pose.color.g), double(pose.color.b) };
        double rotation = pose.rotation;
        if (!numbers(v, "position", position) || !numbers(v, "scale", scale) || !numbers(v, "color", color)
            || !number(v, "rotation", rotation) || !whole(v, "display", pose.displayIndex, -1, 1e6)
            || !whole(v, "opacity", pose.opacity, 0, 255))
            return false;
        // The limits are tested before the narrowing to uint8_t below, which cannot hold a value
        // such as 300.
        if (std::any_of(color.begin(), color.end(), [](double c) { return c < 0 || c > 255; }))
            return fail("\"color\" is out of range");
        pose.position = { float(position[0]), float(position[1]) };
        pose.scale = { float(scale[0]), float(scale[1]) };
        pose.rotation = float(rotation);
        pose.color = { uint8_t(color[0]), uint8_t(color[1]), uint8_t(color[2]) };
        return true;
    }

    bool armature(const Value& v, ArmatureData& out)
    {
        out.name = v["name"].asString();
        if (out.name.empty()) return fail("an armature has no name");
        // All bones must be in place before the first movement, whose tracks look them up by name.
        // bone appends to the armature itself, while a finished movement is appended here.
        for (const Value& b : v["bones"].asArray()) {
            if (!bone(b, out)) return false;
        }
        for (const Value& m : v["movements"].asArray()) {
            MovementData movement;
            if (!this->movement(m, out, movement)) return false;
            out.movements.push_back(std::move(movement));
        }
        return true;
    }

    // The pointer leads into the bones vector and holds only until a bone is added. bone uses it
    // just as a test for presence; movement keeps it, but sees the armature as const.
    static const BoneData* findBone(const ArmatureData& armature, const std::string& name)
    {
        const auto it = std::find_if(
            armature.bones.begin(), armature.bones.end(), [&](const BoneData& b) { return b.name == name; });
        return it == armature.bones.end() ? nullptr : &*it;
    }

    bool bone(const Value& v, ArmatureData& armature)
    {
        BoneData bone;
        bone.name = v["name"].asString();
        bone.parent = v["parent"].asString();
        if (bone.name.empty()) return fail("a bone of " + armature.name + " has no name");
        // Tracks and parents refer to bones by name, so a name must stand for one bone.
        if (findBone(armature, bone.name)) return fail("bone " + bone.name + " is named twice");
        // A parent has to be earlier in the list. This rules out cycles, and a bone that names
        // itself, since it is not yet added here. Going through the bones in order therefore meets
        // every parent before its children.
        if (!bone.parent.empty() && !findBone(armature, bone.parent))
            return fail("bone " + bone.name + " comes before its parent " + bone.parent);
        for (const Value& d : v["displays"].asArray())
            bone.displays.push_back(d["frame"].asString());
        if (!whole(v, "z", bone.z, -1e6, 1e6) || !pose(v, bone.rest)) return false;
        armature.bones.push_back(std::move(bone));
        return true;
    }

    bool movement(const Value& v, const ArmatureData& armature, MovementData& out)
    {
        out.name = v["name"].asString();
        if (out.name.empty()) return fail("a movement of " + armature.name + " has no name");
        // Tested separately because whole accepts a missing key and would keep the default.
        if (!has(v, "duration")) return fail("movement " + out.name + " has no duration");
        TweenEasing defaultTween = TweenEasing::Linear;
        // Read before the tracks: the duration limits their key frames, and the tween is the
        // default of their keys.
        if (!whole(v, "duration", out.duration, 1, 1e7) || !whole(v, "durationTo", out.durationTo, 0, 1e7)
            || !flag(v, "loop", out.loop) || !tween(v, defaultTween))
            return false;
        for (const Value& t : v["tracks"].asArray()) {
            BoneTrack track;
            track.bone = t["bone"].asString();
            const BoneData* bone = findBone(armature, track.bone);
            if (!bone) return fail("movement " + out.name + " moves an unknown bone " + track.bone);
            for (const Value& k : t["keys"].asArray()) {
                // Unset pose keys carry on from the previous key, the first key's from the rest pose.
                KeyFrame key { 0, track.keys.empty() ? bone->rest : track.keys.back().pose, defaultTween };
                // The preset frame 0 would otherwise pass for a given one.
                if (!has(k, "frame")) return fail("a key of " + out.name + " has no frame");
                // A key may lie on the last frame, equal to the duration. Pose values carry over
                // but the tween does not: after a key with rotation 30 and tween "hold", a key
                // giving only a position keeps rotation 30 and takes the movement's tween.
                if (!whole(k, "frame", key.frame, 0, out.duration) || !pose(k, key.pose)
                    || !tween(k, key.tween))
                    return false;
                // Frames must strictly rise, so 0, 10, 10 is refused and no two neighbouring keys
                // are 0 frames apart.
                if (!track.keys.empty() && key.frame <= track.keys.back().frame)
                    return fail("keys of " + track.bone + " in " + out.name + " are out of order");
                track.keys.push_back(key);
            }
            // Every track in the result thus has at least one key.
            if (track.keys.empty()) return fail("track " + track.bone + " of " + out.name + " has no key");
            out.tracks.push_back(std::move(track));
        }
        return true;
    }
};

} // namespace

std::optional<ArmatureFile> buildArmatureFile(const Value& tree, std::string& error)
{
    Builder builder;
    std::optional<ArmatureFile> file = builder.file(tree);
    // Written only on failure; after success the caller's string is unchanged.
    if (!file) error = builder.error;
    return file;
}

} // namespace sk
