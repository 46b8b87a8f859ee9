"""Armature XML (docs/format-armature.md) from Python tables, with fixed number formatting."""

from svg import num

POSE_KEYS = ("position", "scale", "rotation", "display", "opacity", "color", "tween")


def _value(key, value):
    if key in ("position", "scale"):
        if not isinstance(value, (tuple, list)):
            value = (value, value)
        return "%s,%s" % (num(float(value[0])), num(float(value[1])))
    if key == "color":
        return ",".join(str(int(c)) for c in value)
    if key in ("display", "opacity"):
        return str(int(value))
    if key == "rotation":
        return num(float(value))
    return str(value)


def _attrs(pairs):
    return "".join(' %s="%s"' % (key, _value(key, value)) for key, value in pairs)


def _pose(pose):
    unknown = set(pose) - set(POSE_KEYS)
    assert not unknown, unknown
    return _attrs((key, pose[key]) for key in POSE_KEYS if key in pose)


class Movement:
    def __init__(self, name, duration, loop, tween):
        self.name, self.duration, self.loop, self.tween = name, duration, loop, tween
        self.tracks = {}

    def key(self, bone, frame, **pose):
        """Adds a key; keys of one bone must come in increasing frame order."""
        keys = self.tracks.setdefault(bone, [])
        assert 0 <= frame <= self.duration and (not keys or keys[-1][0] < frame), (bone, frame)
        keys.append((frame, pose))
        return self

    def xml(self):
        out = ['    <movement name="%s" duration="%d" loop="%s" tween="%s">'
               % (self.name, self.duration, "true" if self.loop else "false", self.tween)]
        for bone, keys in self.tracks.items():
            out.append('      <track bone="%s">' % bone)
            out += ['        <key frame="%d"%s/>' % (frame, _pose(pose)) for frame, pose in keys]
            out.append("      </track>")
        out.append("    </movement>")
        return out


class Armature:
    def __init__(self, name):
        self.name, self.bones, self.movements = name, [], []

    def bone(self, name, frames, parent="", z=0, **pose):
        self.bones.append((name, list(frames), parent, z, pose))

    def movement(self, name, duration, loop=False, tween="linear"):
        movement = Movement(name, duration, loop, tween)
        self.movements.append(movement)
        return movement

    def xml(self):
        out = ['  <armature name="%s">' % self.name]
        for name, frames, parent, z, pose in self.bones:
            head = '    <bone name="%s"%s%s%s>' % (name, ' parent="%s"' % parent if parent else "",
                                                  ' z="%d"' % z if z else "", _pose(pose))
            out.append(head + "".join('<display frame="%s"/>' % f for f in frames) + "</bone>")
        for movement in self.movements:
            out += movement.xml()
        out.append("  </armature>")
        return out


def document(armatures):
    lines = ["<armatureFile>"]
    for armature in armatures:
        lines += armature.xml()
    return "\n".join(lines + ["</armatureFile>", ""])
