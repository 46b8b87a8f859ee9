"""The four flying girls: lady, princess, queen, sweet (4 flying and 4 crying frames each)."""

from parts import (INK, SKIN, SKIN_SHADE, blob, blush, closed_eye, eye, gloss, poly, shape, smile,
                   sparkle, wing, el, g)
from svg import Svg, num

W, H = 130, 140
STROKE = 2.6
FLAP = [0, 12, 22, 12]
BOB = [0, -1, -2, -1]

LOOKS = {
    "lady": dict(hair="#ffd45e", hair_dark="#e29c22", dress="#ff86bd", dress_dark="#e04f92", wing="#ff9fd2",
                 eyes="#3b6fd6", extra="bow"),
    "princess": dict(hair="#9a5530", hair_dark="#6b3418", dress="#74cbff", dress_dark="#3a8ee2", wing="#8fd8ff",
                     eyes="#2f9a5a", extra="tiara"),
    "queen": dict(hair="#9b6ae0", hair_dark="#5e31a8", dress="#b873ff", dress_dark="#7a38d2", wing="#c9a6ff",
                  eyes="#c0304a", extra="crown"),
    "sweet": dict(hair="#ff9fce", hair_dark="#e05c9e", dress="#ffe46e", dress_dark="#f1a92a", wing="#ffd96b",
                  eyes="#a0522d", extra="tails"),
}


def _hair_back(s, look, sway):
    if look["extra"] == "tails":
        tails = []
        for side in (-1, 1):
            x = 60 + side * 31
            pts = [(x - side * 4, 38), (x + side * 12, 50 + sway * side), (x + side * 16, 80), (x + side * 6, 96),
                   (x - side * 2, 80), (x - side * 6, 56)]
            tails.append(blob(pts, look["hair"], STROKE))
        return g(tails)
    length = 96 if look["extra"] in ("crown", "tiara") else 84
    pts = [(28, 44), (34, 22), (60, 14), (86, 22), (92, 44), (94 + sway, length - 10), (84 + sway, length),
           (60, length - 12), (36 + sway, length), (26 + sway, length - 10)]
    return blob(pts, s.linear([(0, look["hair"]), (1, look["hair_dark"])]), STROKE)


def _bangs(look):
    pts = [(29, 52), (30, 32), (44, 20), (60, 17), (76, 20), (90, 32), (91, 52), (84, 40), (76, 44), (68, 34),
           (58, 42), (48, 33), (40, 44), (34, 40)]
    return blob(pts, look["hair"], STROKE)


def _accessory(look, frame):
    kind = look["extra"]
    if kind == "bow":
        return g([poly([(60, 20), (42, 10), (44, 30)], "#ff4f8b", STROKE),
                  poly([(60, 20), (78, 10), (76, 30)], "#ff4f8b", STROKE),
                  el("circle", cx=60.0, cy=20.0, r=5.0, fill="#ff7aa8", stroke=INK, stroke_width=STROKE)])
    if kind == "tiara":
        pts = [(44, 22), (48, 10), (54, 18), (60, 4), (66, 18), (72, 10), (76, 22)]
        return g([poly(pts, "#ffd84a", STROKE),
                  el("circle", cx=60.0, cy=13.0, r=3.2, fill="#ff5fa0"),
                  sparkle(72, 8, 5 + frame % 2 * 2, "#ffffff")])
    if kind == "crown":
        pts = [(40, 24), (40, 6), (50, 16), (60, 0), (70, 16), (80, 6), (80, 24)]
        return g([poly(pts, "#ffcf3a", STROKE), el("circle", cx=60.0, cy=14.0, r=4.0, fill="#d0304a"),
                  el("circle", cx=47.0, cy=19.0, r=2.6, fill="#4fb0ff"), el("circle", cx=73.0, cy=19.0, r=2.6,
                                                                           fill="#4fb0ff")])
    return g([el("circle", cx=float(60 + side * 27), cy=30.0, r=6.0, fill=c, stroke=INK, stroke_width=STROKE)
              for side, c in ((-1, "#7fe0ff"), (1, "#9cff8a"))])


def _body(s, look, cry):
    dress = s.linear([(0, look["dress"]), (1, look["dress_dark"])])
    parts = []
    if look["extra"] == "crown":
        parts.append(blob([(40, 80), (80, 80), (98, 128), (60, 120), (22, 128)], "#d8344e", STROKE))
    # legs
    for x in (52, 68):
        parts.append(el("rect", x=float(x - 4), y=112.0, width=8.0, height=18.0, rx=4.0, fill=SKIN, stroke=INK,
                        stroke_width=STROKE))
        parts.append(el("ellipse", cx=float(x), cy=131.0, rx=6.0, ry=4.0, fill=look["dress_dark"], stroke=INK,
                        stroke_width=STROKE))
    # arms: raised a little while flying, down while crying
    arm_y = 96 if cry else 88
    for side in (-1, 1):
        parts.append(el("ellipse", cx=float(60 + side * 21), cy=float(arm_y), rx=5.5, ry=11.0, fill=SKIN,
                        stroke=INK, stroke_width=STROKE,
                        transform="rotate(%s %s %s)" % (num(side * (10 if cry else -28)), num(60 + side * 21),
                                                        num(arm_y))))
    parts.append(blob([(46, 76), (74, 76), (82, 100), (88, 118), (60, 122), (32, 118), (38, 100)], dress, STROKE))
    parts.append(el("path", d="M36 112 Q60 122 84 112", fill="none", stroke="#ffffff", stroke_width=3.0,
                    opacity=0.7))
    parts.append(el("circle", cx=60.0, cy=86.0, r=4.0, fill="#ffffff", stroke=INK, stroke_width=1.6))
    return g(parts)


def _face(look, frame, cry):
    parts = [el("circle", cx=60.0, cy=50.0, r=29.0, fill=SKIN, stroke=INK, stroke_width=STROKE),
             el("ellipse", cx=60.0, cy=74.0, rx=10.0, ry=3.0, fill=SKIN_SHADE, opacity=0.6)]
    if cry:
        parts += [closed_eye(48, 55, 6, 2.6), closed_eye(72, 55, 6, 2.6)]
        drop = 4 + frame * 3
        for x in (44, 76):
            parts.append(el("path", d="M%s %s q-3 5 0 7 q3 -2 0 -7 Z" % (num(x), num(58 + drop)),
                            fill="#7fd3ff", stroke="#3a8ee2", stroke_width=1.0))
        parts.append(smile(60, 66, 5, 2.2, open_mouth=True))
    else:
        parts += [eye(48, 55, 5.5, 7.5, look["eyes"]), eye(72, 55, 5.5, 7.5, look["eyes"])]
        parts.append(smile(60, 66, 4.5, 2.2))
    parts += [blush(41, 63, 5, 3), blush(79, 63, 5, 3)]
    return g(parts)


def role(kind, frame, cry=False):
    look = LOOKS[kind]
    s = Svg(W, H, view=(-5, 0, W, H))
    flap = FLAP[frame] * (0.4 if cry else 1.0)
    sway = [0, 1.5, 3, 1.5][frame]
    wing_fill = s.linear([(0, "#ffffff"), (0.35, look["wing"]), (1, look["wing"])], 0, 0, 1, 0)
    s.add(g([
        wing(48, 84, 44, 24, 14 + flap, wing_fill, STROKE, -1),
        wing(72, 84, 44, 24, 14 + flap, wing_fill, STROKE, 1),
        wing(50, 94, 32, 14, -22 + flap * 0.5, wing_fill, STROKE, -1),
        wing(70, 94, 32, 14, -22 + flap * 0.5, wing_fill, STROKE, 1),
        _hair_back(s, look, sway),
        _body(s, look, cry),
        _face(look, frame, cry),
        _bangs(look),
        gloss(47, 27, 9, 3, 0.45),
        _accessory(look, frame),
    ], transform="translate(0 %s)" % num(BOB[frame])))
    return s


def frames():
    out = []
    for kind in LOOKS:
        for i in range(4):
            out.append(("%s_%d.png" % (kind, i), role(kind, i)))
            out.append(("%s_%d_cry.png" % (kind, i), role(kind, i, cry=True)))
    return out


def portrait(kind):
    """The large role picture of the result dialog."""
    s = Svg(220, 256, view=(0, -6, 120, 140))
    inner = role(kind, 1)
    s.defs, s.body = inner.defs, inner.body
    return s
