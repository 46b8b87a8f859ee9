"""Barriers and pickups of the item sheet, and the power-up icons they share with the UI."""

import math

from parts import INK, blob, gloss, poly, radial_burst, shape, sparkle, el, g
from svg import Svg, circle_points, num, star_points

STROKE = 2.6


def _rock(s, light, mid, dark, seed, moss=None):
    wob = [1.0, 0.86, 0.97, 0.9, 1.04, 0.88, 0.98, 0.92]
    wob = wob[seed:] + wob[:seed]
    pts = circle_points(55, 52, 44, 8, 10 + seed * 7, wob)
    parts = [blob(pts, s.radial([(0, light), (0.6, mid), (1, dark)], 0.4, 0.35, 0.75), STROKE, tension=0.35),
             el("path", d="M36 40 L48 52 L44 66 M66 34 L62 48 L74 58", fill="none", stroke=dark, stroke_width=2.4,
                stroke_linecap="round"), gloss(40, 30, 10, 4, 0.4)]
    if moss:
        parts.append(blob([(20, 40), (34, 16), (60, 10), (84, 20), (92, 40), (70, 30), (46, 32)], moss, STROKE))
    return parts


def _crate(s):
    wood = s.linear([(0, "#e8b070"), (1, "#a8682e")])
    return [el("rect", x=12.0, y=10.0, width=86.0, height=84.0, rx=6.0, fill=wood, stroke=INK, stroke_width=STROKE),
            el("rect", x=20.0, y=18.0, width=70.0, height=68.0, rx=3.0, fill="none", stroke="#7a4a1e",
               stroke_width=3.0),
            el("path", d="M22 20 L88 84 M88 20 L22 84", stroke="#7a4a1e", stroke_width=5.0, stroke_linecap="round"),
            el("path", d="M22 20 L88 84 M88 20 L22 84", stroke="#d89a5a", stroke_width=2.0, stroke_linecap="round")]


def _ice_block(s):
    return [el("rect", x=12.0, y=12.0, width=86.0, height=80.0, rx=12.0,
               fill=s.linear([(0, "#f0fcff"), (0.5, "#aee8ff"), (1, "#5fb8e8")], 0, 0, 1, 1), stroke="#2a6a9a",
               stroke_width=STROKE),
            el("path", d="M26 28 L44 28 M26 38 L36 38", stroke="#ffffff", stroke_width=4.0, stroke_linecap="round"),
            el("path", d="M60 56 L74 70 L70 84", fill="none", stroke="#ffffff", stroke_width=2.0, opacity=0.8),
            sparkle(80, 26, 7)]


def _mine(s):
    spikes = poly(star_points(55, 52, 46, 32, 8), "#8a90b0", STROKE)
    return [spikes, el("circle", cx=55.0, cy=52.0, r=33.0, fill=s.radial([(0, "#8a90b0"), (0.6, "#4a4f6e"),
                                                                        (1, "#24263a")], 0.4, 0.35, 0.75),
                       stroke=INK, stroke_width=STROKE),
            el("circle", cx=55.0, cy=52.0, r=10.0, fill="#ff3a4a", stroke=INK, stroke_width=STROKE),
            gloss(44, 40, 9, 4, 0.5)]


def _thundercloud(s):
    cloud = blob([(14, 60), (20, 36), (40, 26), (56, 14), (78, 22), (94, 40), (96, 62), (76, 72), (34, 72)],
                 s.linear([(0, "#9aa0c0"), (1, "#4a4f6e")]), STROKE)
    bolt = poly([(58, 62), (44, 86), (56, 84), (48, 104), (72, 76), (60, 78), (68, 62)], "#ffe04a", 2.0,
                stroke="#c08a10")
    return [bolt, cloud, gloss(40, 36, 12, 4, 0.35), el("path", d="M34 50 Q40 44 46 50 M62 50 Q68 44 74 50",
                                                         fill="none", stroke=INK, stroke_width=3.0,
                                                         stroke_linecap="round")]


def _lava_rock(s):
    parts = _rock(s, "#8a6a6a", "#4a3438", "#241a1e", 3)
    parts.append(el("path", d="M34 44 L48 54 L42 70 M68 36 L62 50 L76 60", fill="none", stroke="#ff7a2a",
                    stroke_width=3.6, stroke_linecap="round"))
    return parts


BARRIERS = [
    lambda s: _rock(s, "#d8d4e0", "#9a94aa", "#5e586e", 0),
    lambda s: _rock(s, "#c8d0b0", "#8a9a70", "#4e5a3e", 2, moss="#6ec84a"),
    lambda s: _rock(s, "#ffe8b8", "#e0b070", "#9a6a34", 5),
    _crate, _ice_block, _mine, _thundercloud, _lava_rock,
]


def barrier(n):
    s = Svg(110, 104)
    s.add(*BARRIERS[n](s))
    return s


def coin_face(s, cx, cy, r, squeeze=1.0):
    """The one coin of the game: gold with a ring and a star, drawn in the pickups, the counters and
    on the price buttons alike. `squeeze` narrows it for the spin frames."""
    k = r / 17.0
    face = s.radial([(0, "#fff8c0"), (0.55, "#ffd23a"), (1, "#e89a10")], 0.4, 0.35, 0.75)
    parts = [el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=face, stroke="#b06a08",
                stroke_width=float(2.2 * k))]
    if squeeze > 0.25:
        parts.append(el("circle", cx=float(cx), cy=float(cy), r=float(12 * k), fill="none", stroke="#f0a81a",
                        stroke_width=float(1.6 * k)))
        parts.append(poly(star_points(cx, cy + 0.5 * k, 8 * k, 3.6 * k, 5), "#fff2a0", 1.2 * k, stroke="#d08a10"))
    parts.append(gloss(cx - 6 * k, cy - 7 * k, 5 * k, 2 * k, 0.6))
    return g(parts, transform="translate(%s 0) scale(%s 1) translate(%s 0)" % (num(cx), num(squeeze), num(-cx)))


def coin(frame, big):
    size = 58 if big else 40
    s = Svg(size, size, view=(0, 0, 40, 40))
    s.add(coin_face(s, 20, 20, 17, [1.0, 0.72, 0.3, 0.12, 0.3, 0.72][frame]))
    if big and frame == 0:
        s.add(sparkle(33, 7, 5))
    return s


def diamond(frame):
    s = Svg(52, 52)
    shift = [0, 3, 6, 9, 6, 3][frame]
    outline = [(26, 46), (4, 20), (13, 8), (39, 8), (48, 20)]
    facets = [el("path", d="M4 20 L48 20 M13 8 L%s 20 L26 46 M39 8 L%s 20 L26 46" % (num(18 + shift),
                                                                                    num(34 - shift * 0.4)),
                 fill="none", stroke="#2a8ab8", stroke_width=1.4, opacity=0.8)]
    s.add(poly(outline, s.linear([(0, "#e8fcff"), (0.5, "#6fe0ff"), (1, "#2a9ad8")], 0, 0, 1, 1), 2.2,
               stroke="#1e5a8a"), *facets,
          poly([(13, 8), (22, 8), (16, 20), (6, 20)], "#ffffff", 0, stroke="none", opacity=0.55),
          sparkle(40 - shift * 2, 12 + shift, 4 + frame % 3, "#ffffff"))
    return s


ICONS = {
    "magnet": ("#ff6a8a", "#d02a4a"),
    "power": ("#ffb04a", "#e0602a"),
    "rush": ("#6ad8ff", "#2a8ae0"),
    "shell": ("#8aee6a", "#3aa83a"),
    "invincible": ("#ffe45a", "#e0a020"),
}


def icon_symbol(kind, colour=None):
    """The symbol of a power-up in a 100-unit box, centred at (50, 50)."""
    ink = INK
    if kind == "magnet":
        return g([shape("M26 30 L26 56 A24 24 0 0 0 74 56 L74 30 L60 30 L60 56 A10 10 0 0 1 40 56 L40 30 Z",
                        colour or "#e8304a", 3.0, stroke=ink),
                  el("rect", x=26.0, y=24.0, width=14.0, height=12.0, fill="#e8eef8", stroke=ink, stroke_width=3.0),
                  el("rect", x=60.0, y=24.0, width=14.0, height=12.0, fill="#e8eef8", stroke=ink, stroke_width=3.0)])
    if kind == "power":
        arrow = [(50, 18), (74, 44), (60, 44), (60, 58), (40, 58), (40, 44), (26, 44)]
        return g([poly([(x, y + 24) for x, y in arrow], colour or "#ff8a2a", 3.0),
                  poly(arrow, colour or "#ffb04a", 3.0)])
    if kind == "rush":
        return g([poly([(30, 24), (56, 50), (30, 76), (42, 50)], colour or "#2a9ae0", 3.0),
                  poly([(52, 24), (78, 50), (52, 76), (64, 50)], colour or "#6ad8ff", 3.0)])
    if kind == "shell":
        return g([shape("M50 18 L76 28 Q78 62 50 82 Q22 62 24 28 Z", colour or "#4ac84a", 3.0, stroke=ink),
                  el("path", d="M50 30 L50 70 M34 40 L66 40 M36 56 L64 56", stroke="#ffffff", stroke_width=3.0,
                     stroke_linecap="round", opacity=0.8)])
    return g([poly(star_points(50, 52, 32, 15, 5), colour or "#ffd23a", 3.0),
              el("path", d="M40 50 Q50 60 60 50", fill="none", stroke=ink, stroke_width=3.0, stroke_linecap="round")])


def icon(kind, size, grey=False):
    """A power-up bubble: the pickup in play and the coloured/grey indicator icons."""
    s = Svg(size, size, view=(0, 0, 100, 100))
    light, dark = ("#e0e0e8", "#8a8a96") if grey else ICONS[kind]
    bubble = s.radial([(0, "#ffffff"), (0.55, light), (1, dark)], 0.4, 0.35, 0.75)
    s.add(el("circle", cx=50.0, cy=50.0, r=46.0, fill=bubble, stroke=INK, stroke_width=3.5),
          g([icon_symbol(kind, "#b0b0ba" if grey else None)], transform="translate(10 10) scale(0.8)"),
          gloss(34, 24, 14, 6, 0.6))
    return s


def frames():
    out = [("barrier_%d.png" % (n + 1), barrier(n)) for n in range(8)]
    for i in range(6):
        out += [("coin_small_%d.png" % i, coin(i, False)), ("coin_big_%d.png" % i, coin(i, True)),
                ("diamond_%d.png" % i, diamond(i))]
    out += [("item_%s.png" % kind, icon(kind, 72)) for kind in ("magnet", "power", "rush", "shell")]
    return out
