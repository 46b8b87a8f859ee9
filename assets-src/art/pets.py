"""The five pets (4 frames each), their shots and the power pet's magnet effects."""

import math

from parts import INK, blob, blush, eye, gloss, poly, radial_burst, smile, sparkle, el, g
from svg import Svg, num, star_points

SIZE = 80
STROKE = 2.4
BOB = [0, -2, -3, -1]


def _face(cx, cy, spread=9, size=1.0, colour=INK):
    return g([eye(cx - spread, cy, 4 * size, 5.2 * size, colour), eye(cx + spread, cy, 4 * size, 5.2 * size, colour),
              blush(cx - spread - 6, cy + 7, 3.5, 2.2), blush(cx + spread + 6, cy + 7, 3.5, 2.2),
              smile(cx, cy + 8, 3, 1.8)])


def _ice(s, f):
    body = s.radial([(0, "#f2fdff"), (0.6, "#a8e8ff"), (1, "#5fbfe8")], 0.4, 0.35, 0.7)
    ears = [poly([(24, 30), (20, 8), (36, 24)], "#c9f3ff", STROKE), poly([(56, 30), (60, 8), (44, 24)], "#c9f3ff",
                                                                        STROKE)]
    flake = g([el("line", x1=float(40 + 6 * math.cos(math.radians(a + f * 15))),
                  y1=float(28 + 6 * math.sin(math.radians(a + f * 15))),
                  x2=float(40 - 6 * math.cos(math.radians(a + f * 15))),
                  y2=float(28 - 6 * math.sin(math.radians(a + f * 15))), stroke="#ffffff", stroke_width=2.0,
                  stroke_linecap="round") for a in (0, 60, 120)])
    return [*ears, el("circle", cx=40.0, cy=44.0, r=24.0, fill=body, stroke=INK, stroke_width=STROKE),
            gloss(31, 33, 7, 4), flake, _face(40, 47), sparkle(64, 22 + f * 2, 4 + f % 2 * 2)]


def _bomb(s, f):
    body = s.radial([(0, "#6d7393"), (0.55, "#3a3f5e"), (1, "#1c1e31")], 0.38, 0.35, 0.7)
    spark = 5 + [0, 3, 5, 2][f]
    return [el("path", d="M50 22 Q56 10 64 12", fill="none", stroke="#b58a5a", stroke_width=3.0,
               stroke_linecap="round"),
            radial_burst(65, 11, 2, spark + 3, 8, "#ffb030", 0.9, f * 20),
            el("circle", cx=65.0, cy=11.0, r=float(spark * 0.45), fill="#fff3a0"),
            el("rect", x=42.0, y=18.0, width=12.0, height=9.0, rx=2.0, fill="#7c819f", stroke=INK,
               stroke_width=STROKE, transform="rotate(30 48 22)"),
            el("circle", cx=40.0, cy=46.0, r=24.0, fill=body, stroke=INK, stroke_width=STROKE),
            gloss(30, 35, 7, 4, 0.6), _face(40, 48)]


def _power(s, f):
    body = s.radial([(0, "#ffd08a"), (0.55, "#ff8a3d"), (1, "#e0452a")], 0.4, 0.35, 0.7)
    flick = [0, 3, 5, 2][f]
    flame = blob([(28, 28), (30, 12 - flick), (38, 20), (42, 4 - flick), (48, 18), (54, 10 - flick), (54, 28)],
                 "#ffd23a", STROKE)
    return [flame, el("circle", cx=40.0, cy=46.0, r=24.0, fill=body, stroke=INK, stroke_width=STROKE),
            poly([(20, 40), (12, 26), (26, 32)], "#ff6a2a", STROKE), poly([(60, 40), (68, 26), (54, 32)], "#ff6a2a",
                                                                         STROKE),
            gloss(31, 35, 7, 4), _face(40, 48)]


def _light(s, f):
    halo = s.radial([(0, "#fff7b0", 0.9), (1, "#ffe14a", 0.0)])
    star = s.radial([(0, "#fffbe0"), (0.6, "#ffe35a"), (1, "#f5b21e")], 0.45, 0.4, 0.7)
    pts = star_points(40, 44, 30, 15, 5, -90 + [0, 3, 0, -3][f])
    return [el("circle", cx=40.0, cy=44.0, r=float(34 + [0, 3, 5, 3][f]), fill=halo),
            poly(pts, star, STROKE),
            _face(40, 47, spread=8, size=0.9)]


def _candy(s, f):
    flap = [0, 3, 5, 3][f]
    body = s.radial([(0, "#fff0f8"), (0.6, "#ff9ccf"), (1, "#ee5aa4")], 0.4, 0.35, 0.7)
    wraps = [poly([(18, 44), (2, 32 - flap), (6, 44), (2, 56 + flap)], "#8fe3ff", STROKE),
             poly([(62, 44), (78, 32 - flap), (74, 44), (78, 56 + flap)], "#8fe3ff", STROKE)]
    swirl = el("path", d="M40 26 Q58 30 56 44 M24 44 Q22 58 40 62", fill="none", stroke="#ffffff",
               stroke_width=4.0, stroke_linecap="round", opacity=0.8)
    return [*wraps, el("circle", cx=40.0, cy=44.0, r=22.0, fill=body, stroke=INK, stroke_width=STROKE), swirl,
            _face(40, 46, spread=8, size=0.9)]


PETS = {"petIce_": _ice, "petBomb_": _bomb, "petPower_": _power, "petLight_": _light, "petCandy_": _candy}


def pet(stem, frame):
    s = Svg(SIZE, SIZE)
    s.add(g(PETS[stem](s, frame), transform="translate(0 %s)" % num(BOB[frame] + 4)))
    return s


def _shot(size, draw):
    w, h = size
    s = Svg(w, h)
    s.add(draw(s, w, h))
    return s


def _ice_shot(big):
    def draw(s, w, h):
        cx, cy, r = w / 2, h / 2, w / 2 - 3
        glow = s.radial([(0, "#ffffff", 1), (0.5, "#bff2ff", 0.8), (1, "#5fc8ff", 0)])
        arms = []
        for i in range(6):
            a = math.radians(i * 60)
            x2, y2 = cx + r * math.cos(a), cy + r * math.sin(a)
            arms.append(el("line", x1=float(cx), y1=float(cy), x2=float(x2), y2=float(y2), stroke="#e8fbff",
                           stroke_width=float(3.2 if big else 2.4), stroke_linecap="round"))
            bx, by = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(45)
                arms.append(el("line", x1=float(bx), y1=float(by), x2=float(bx + r * 0.3 * math.cos(b)),
                               y2=float(by + r * 0.3 * math.sin(b)), stroke="#e8fbff", stroke_width=2.0,
                               stroke_linecap="round"))
        return [el("circle", cx=float(cx), cy=float(cy), r=float(w / 2), fill=glow), g(arms, stroke="#3fa9e0"),
                el("circle", cx=float(cx), cy=float(cy), r=float(r * 0.25), fill="#ffffff")]
    return _shot((36, 36) if big else (26, 26), draw)


def _bomb_shot(big):
    def draw(s, w, h):
        body = s.radial([(0, "#8a90b0"), (0.6, "#3a3f5e"), (1, "#1c1e31")], 0.38, 0.35, 0.7)
        r = w / 2 - 5
        cx, cy = w / 2, h / 2 + 3
        fire = "#ff5a2a" if big else "#ffb030"
        return [radial_burst(cx, cy - r - 2, 1, 6 if big else 4, 6, fire, 0.95),
                el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=body, stroke=INK, stroke_width=2.0),
                gloss(cx - r * 0.35, cy - r * 0.35, r * 0.35, r * 0.2, 0.6)]
    return _shot((34, 40) if big else (26, 32), draw)


def _light_shot():
    def draw(s, w, h):
        beam = s.linear([(0, "#ffe35a", 0), (0.3, "#fff3a0", 0.9), (0.5, "#ffffff", 1), (0.7, "#fff3a0", 0.9),
                         (1, "#ffe35a", 0)], 0, 0, 1, 0)
        return [el("rect", x=0.0, y=0.0, width=float(w), height=float(h), fill=beam)]
    return _shot((20, 64), draw)


def _power_shot(big):
    def draw(s, w, h):
        fire = s.radial([(0, "#fffbe0"), (0.35, "#ffd23a"), (0.75, "#ff7a2a"), (1, "#e0352a")], 0.5, 0.62, 0.6)
        cx = w / 2
        pts = [(cx, 2), (cx + w * 0.28, h * 0.4), (cx + w * 0.42, h * 0.7), (cx, h - 2), (cx - w * 0.42, h * 0.7),
               (cx - w * 0.28, h * 0.4)]
        return [blob(pts, fire, 1.8, stroke="#b0301e")]
    return _shot((28, 44) if big else (20, 32), draw)


def _candy_shot(big):
    def draw(s, w, h):
        cx, cy, r = w / 2, h / 2, h / 2 - 3
        body = s.radial([(0, "#ffffff"), (0.5, "#ff9ccf"), (1, "#e0458f")], 0.4, 0.35, 0.7)
        wraps = [poly([(cx - r, cy), (2, cy - r * 0.7), (2, cy + r * 0.7)], "#8fe3ff", 1.6),
                 poly([(cx + r, cy), (w - 2, cy - r * 0.7), (w - 2, cy + r * 0.7)], "#8fe3ff", 1.6)]
        extra = [sparkle(cx + r, cy - r, 5)] if big else []
        return [*wraps, el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=body, stroke=INK,
                           stroke_width=1.6),
                el("path", d="M%s %s Q%s %s %s %s" % (num(cx - r * 0.5), num(cy - r * 0.2), num(cx), num(cy + r),
                                                     num(cx + r * 0.5), num(cy - r * 0.2)),
                   fill="none", stroke="#ffffff", stroke_width=2.0), *extra]
    return _shot((40, 26) if big else (32, 20), draw)


def magnet_vortex(size):
    s = Svg(size, size)
    c = size / 2
    arms = []
    for i in range(3):
        pts = []
        for k in range(24):
            t = k / 23
            a = math.radians(i * 120 + t * 300)
            r = c * (0.12 + 0.84 * t)
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
        d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts)
        arms.append(el("path", d=d, fill="none", stroke="#ff6aa8", stroke_width=float(size * 0.05),
                       stroke_linecap="round", opacity=0.75))
    s.add(el("circle", cx=c, cy=c, r=c, fill=s.radial([(0, "#ffd0e6", 0.5), (1, "#ff6aa8", 0)])), *arms)
    return s


def magnet_ring(size):
    s = Svg(size, size)
    c = size / 2
    s.add(el("circle", cx=c, cy=c, r=c - size * 0.05, fill="none", stroke="#ff8cc0",
             stroke_width=float(size * 0.06), opacity=0.85),
          el("circle", cx=c, cy=c, r=c - size * 0.12, fill="none", stroke="#ffffff",
             stroke_width=float(size * 0.02), opacity=0.7))
    return s


def frames():
    out = []
    for stem in PETS:
        for i in range(4):
            out.append(("%s%d.png" % (stem, i), pet(stem, i)))
    out += [("bullet_ice.png", _ice_shot(False)), ("bullet_ice_max.png", _ice_shot(True)),
            ("bullet_bomb.png", _bomb_shot(False)), ("bullet_bomb_max.png", _bomb_shot(True)),
            ("bullet_light.png", _light_shot()),
            ("bullet_power.png", _power_shot(False)), ("bullet_power_max.png", _power_shot(True)),
            ("bullet_candy.png", _candy_shot(False)), ("bullet_candy_max.png", _candy_shot(True)),
            ("pet_magnet_vortex.png", magnet_vortex(160)), ("pet_magnet_ring.png", magnet_ring(160))]
    return out
