"""Enemies and bosses: nine creature kinds drawn in a 100-unit box; bosses are the same
kinds, larger and crowned, with more armour. Hurt frames flash red with squeezed eyes.

The second map has its own look of the same sheet, the night look: every picture drawn as in
the first look, its colours swapped for moonlight and crystal ones, and a few details added
(crystal shards and horns, glowing tips, moons and wisps). Sizes and silhouettes stay, so
the frames line up with the first look's and the collision boxes still fit."""

import math
import re

from parts import INK, blob, eye, gloss, poly, radial_burst, rotated, shape, sparkle, wing, x_eye, closed_eye, el, g
from svg import Svg, circle_points, num, star_points

FLAP = [0, 14, 26, 14]
BOB = [0, -1.5, -3, -1.5]


class Pen:
    """Drawing context of one creature frame."""

    def __init__(self, svg, frame, hurt, boss):
        self.s, self.f, self.hurt, self.boss = svg, frame, hurt, boss
        self.w = 2.6 if not boss else 1.5  # outline width in box units

    def eyes(self, cx, cy, spread, rx, ry, colour=INK, brow=True):
        if self.hurt:
            return g([x_eye(cx - spread, cy, rx * 0.8, self.w), x_eye(cx + spread, cy, rx * 0.8, self.w)])
        parts = [eye(cx - spread, cy, rx, ry, colour), eye(cx + spread, cy, rx, ry, colour)]
        if brow:
            for side in (-1, 1):
                x = cx + side * spread
                parts.append(el("line", x1=float(x - side * rx * 1.1), y1=float(cy - ry * 1.5),
                                x2=float(x + side * rx * 0.9), y2=float(cy - ry * 1.05), stroke=INK,
                                stroke_width=float(self.w * 1.1), stroke_linecap="round"))
        return g(parts)

    def fill(self, light, mid, dark):
        return self.s.radial([(0, light), (0.55, mid), (1, dark)], 0.4, 0.35, 0.75)

    def circle(self, cx, cy, r, fill):
        return el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=INK, stroke_width=float(self.w))

    def crown(self, cx, top, width, colour="#ffd23a"):
        h = width * 0.45
        pts = [(cx - width / 2, top + h), (cx - width / 2, top), (cx - width / 4, top + h * 0.55), (cx, top - h * 0.2),
               (cx + width / 4, top + h * 0.55), (cx + width / 2, top), (cx + width / 2, top + h)]
        return g([poly(pts, colour, self.w), el("circle", cx=float(cx), cy=float(top + h * 0.62), r=float(width * 0.08),
                                                fill="#e0304a")])

    def fangs(self, cx, cy, size):
        return g([poly([(cx - size * 1.4, cy), (cx - size * 0.7, cy + size * 1.3), (cx, cy)], "#ffffff", self.w * 0.7),
                  poly([(cx + size * 1.4, cy), (cx + size * 0.7, cy + size * 1.3), (cx, cy)], "#ffffff",
                       self.w * 0.7)])

    def mouth(self, cx, cy, w):
        if self.hurt:
            return el("ellipse", cx=float(cx), cy=float(cy + 2), rx=float(w * 0.5), ry=float(w * 0.4), fill="#8a1c3a",
                      stroke=INK, stroke_width=float(self.w * 0.8))
        return el("path", d="M%s %s Q%s %s %s %s" % (num(cx - w), num(cy), num(cx), num(cy + w * 0.7), num(cx + w),
                                                    num(cy)),
                  fill="#8a1c3a", stroke=INK, stroke_width=float(self.w * 0.8), stroke_linejoin="round")


def _slime(p):
    flap = FLAP[p.f]
    # A berry-coloured slime: the first chapter is a green meadow, so its slimes are not green.
    wf = p.s.linear([(0, "#c04aa8"), (1, "#7a1e6a")])
    squash = [0, 2, 3, 2][p.f]
    body = [(50, 22 + squash), (70, 30), (80, 52), (74, 74), (50, 80), (26, 74), (20, 52), (30, 30)]
    parts = [wing(30, 46, 30, 16, flap, wf, p.w, -1), wing(70, 46, 30, 16, flap, wf, p.w, 1),
             blob(body, p.fill("#ffc8f0", "#f05ac8", "#a02a8a"), p.w), gloss(38, 36, 8, 4),
             p.eyes(50, 52, 11, 6, 7.5), p.mouth(50, 66, 8), p.fangs(50, 66, 3)]
    if p.boss:
        parts += [p.crown(50, 8, 34), blob([(28, 70), (50, 88), (72, 70), (50, 78)], "#a02a8a", p.w)]
    return parts


def _bee(p):
    flap = FLAP[p.f]
    wf = p.s.linear([(0, "#ffffff", 0.95), (1, "#bfe8ff", 0.7)])
    body = p.fill("#fff2a0", "#ffd23a", "#e8a21a")
    stripes = [el("path", d="M28 %s Q50 %s 72 %s" % (num(y), num(y + 5), num(y)), fill="none", stroke=INK,
                  stroke_width=float(p.w * 2.2)) for y in (56, 68)]
    parts = [wing(40, 34, 30, 14, flap + 10, wf, p.w, -1), wing(60, 34, 30, 14, flap + 10, wf, p.w, 1),
             poly([(42, 82), (50, 98), (58, 82)], "#3a2346", p.w),
             el("ellipse", cx=50.0, cy=58.0, rx=25.0, ry=27.0, fill=body, stroke=INK, stroke_width=float(p.w)),
             *stripes, gloss(40, 42, 7, 4), p.eyes(50, 44, 10, 5.5, 7), p.mouth(50, 54, 5)]
    parts += [el("path", d="M44 32 Q40 18 34 14 M56 32 Q60 18 66 14", fill="none", stroke=INK,
                 stroke_width=float(p.w), stroke_linecap="round"),
              el("circle", cx=34.0, cy=14.0, r=3.0, fill=INK), el("circle", cx=66.0, cy=14.0, r=3.0, fill=INK)]
    if p.boss:
        parts += [p.crown(50, 18, 26), sparkle(78, 26, 6)]
    return parts


def _ghost(p):
    wave = [0, 3, 5, 3][p.f]
    body = p.fill("#ffffff", "#d8c6ff", "#9f82e8")
    pts = [(50, 16), (70, 24), (78, 46), (80, 70), (70, 82 - wave), (60, 76), (50, 86 + wave), (40, 76),
           (30, 82 - wave), (20, 70), (22, 46), (30, 24)]
    arms = [blob([(22, 54), (8, 62 + wave), (12, 68), (24, 64)], "#cbb6fb", p.w),
            blob([(78, 54), (92, 62 - wave), (88, 68), (76, 64)], "#cbb6fb", p.w)]
    parts = [*arms, blob(pts, body, p.w, opacity=0.95), gloss(38, 30, 8, 4),
             p.eyes(50, 46, 11, 6.5, 8, "#4a2a8a"), p.mouth(50, 62, 7)]
    if p.boss:
        parts += [p.crown(50, 4, 30, "#c9a6ff"), el("circle", cx=50.0, cy=30.0, r=4.0, fill="#ff5fa0",
                                                   stroke=INK, stroke_width=float(p.w))]
    return parts


def _spiky(p):
    turn = p.f * 11.25
    spikes = poly(star_points(50, 52, 44, 30, 10, turn), p.s.linear([(0, "#ffe0a0"), (1, "#ff8a3d")]), p.w)
    parts = [spikes, p.circle(50, 52, 30, p.fill("#ff9a8a", "#ee3b3b", "#a81e2a")), gloss(40, 40, 8, 4),
             p.eyes(50, 50, 11, 6, 7), p.mouth(50, 64, 8), p.fangs(50, 64, 3)]
    if p.boss:
        parts += [p.crown(50, 2, 30), radial_burst(50, 52, 30, 36, 10, "#ffd23a", 0.9, turn + 18)]
    return parts


def _owl(p):
    flap = FLAP[p.f]
    wf = p.fill("#c08a5a", "#8a5a32", "#5e3a1e")
    parts = [wing(34, 50, 30, 18, flap - 10, wf, p.w, -1), wing(66, 50, 30, 18, flap - 10, wf, p.w, 1),
             poly([(28, 30), (26, 12), (42, 24)], "#8a5a32", p.w), poly([(72, 30), (74, 12), (58, 24)], "#8a5a32", p.w),
             el("ellipse", cx=50.0, cy=54.0, rx=26.0, ry=30.0, fill=p.fill("#d8a878", "#a8703e", "#74461e"),
                stroke=INK, stroke_width=float(p.w)),
             el("ellipse", cx=50.0, cy=66.0, rx=15.0, ry=14.0, fill="#f3dcb8"),
             p.circle(39, 44, 10, "#fff6e0"), p.circle(61, 44, 10, "#fff6e0"),
             p.eyes(50, 44, 11, 5, 6, "#3a2346", brow=False),
             poly([(46, 52), (54, 52), (50, 60)], "#ffb030", p.w * 0.8)]
    if p.boss:
        parts += [p.crown(50, 14, 26), radial_burst(50, 66, 6, 14, 6, "#ffffff", 0.35)]
    return parts


def _jelly(p):
    wave = [0, 4, 6, 4][p.f]
    tentacles = []
    for i, x in enumerate((30, 40, 50, 60, 70)):
        sway = wave if i % 2 else -wave
        tentacles.append(el("path", d="M%s 50 Q%s 30 %s 10" % (num(x), num(x + sway), num(x - sway * 0.5)), fill="none",
                            stroke="#ff7ab8", stroke_width=float(p.w * 1.6), stroke_linecap="round"))
    bell = p.fill("#ffe0f0", "#ff9ccf", "#e05a9e")
    parts = [*tentacles,
             shape("M18 58 Q18 28 50 28 Q82 28 82 58 Q82 84 50 86 Q18 84 18 58 Z", bell, p.w, opacity=0.95),
             el("path", d="M20 58 Q35 50 50 58 Q65 50 80 58", fill="none", stroke="#ffffff", stroke_width=2.0,
                opacity=0.8),
             gloss(36, 42, 8, 4), p.eyes(50, 64, 11, 5.5, 7), p.mouth(50, 76, 6)]
    if p.boss:
        parts += [sparkle(30, 36, 6), sparkle(72, 40, 5), p.crown(50, 14, 26, "#ffe0f0")]
    return parts


def _ufo(p):
    lights = ["#ffef5a" if (i + p.f) % 2 == 0 else "#ff5a8a" for i in range(5)]
    parts = [el("ellipse", cx=50.0, cy=40.0, rx=20.0, ry=20.0, fill=p.s.radial([(0, "#e8fbff", 0.9),
                                                                                (1, "#6fc8e8", 0.8)]),
                stroke=INK, stroke_width=float(p.w)),
             el("circle", cx=50.0, cy=42.0, r=11.0, fill="#8cff9a", stroke=INK, stroke_width=float(p.w)),
             p.eyes(50, 42, 4.5, 2.8, 3.5, brow=False),
             el("ellipse", cx=50.0, cy=60.0, rx=42.0, ry=14.0, fill=p.fill("#f0f4ff", "#a8b4cc", "#5e6a84"),
                stroke=INK, stroke_width=float(p.w)),
             el("ellipse", cx=50.0, cy=70.0, rx=20.0, ry=6.0, fill="#5e6a84", stroke=INK, stroke_width=float(p.w))]
    parts += [p.circle(18 + i * 16, 60 + (2 if i in (1, 3) else 0) + (0 if i != 2 else 3), 3.4, lights[i])
              for i in range(5)]
    parts.append(gloss(40, 30, 6, 3))
    if p.boss:
        parts += [el("path", d="M30 74 L22 90 M50 76 L50 94 M70 74 L78 90", stroke=INK, stroke_width=float(p.w * 2),
                     stroke_linecap="round"),
                  el("ellipse", cx=50.0, cy=86.0, rx=30.0, ry=6.0, fill="#8cf6ff", opacity=0.4 + p.f * 0.1)]
    return parts


def _dragon(p):
    flap = FLAP[p.f]
    wf = p.fill("#a0f0e0", "#3cc8b0", "#1e8a7a")
    parts = [wing(34, 46, 34, 20, flap, wf, p.w, -1), wing(66, 46, 34, 20, flap, wf, p.w, 1),
             poly([(34, 28), (26, 8), (42, 22)], "#fff0c0", p.w), poly([(66, 28), (74, 8), (58, 22)], "#fff0c0", p.w),
             blob([(50, 20), (72, 28), (80, 52), (70, 78), (50, 86), (30, 78), (20, 52), (28, 28)],
                  p.fill("#b0ffe8", "#4ad8b8", "#1e9a86"), p.w),
             el("ellipse", cx=50.0, cy=68.0, rx=16.0, ry=12.0, fill="#fff0c0", stroke=INK,
                stroke_width=float(p.w * 0.8)),
             gloss(38, 34, 8, 4), p.eyes(50, 48, 12, 6, 7, "#c03a2a"), p.mouth(50, 62, 7), p.fangs(50, 62, 2.6)]
    if p.boss:
        parts += [p.crown(50, 4, 28), radial_burst(50, 96, 2, 12, 5, "#ff7a2a", 0.9, 90)]
    return parts


def _crow(p):
    flap = FLAP[p.f]
    wf = p.fill("#6a5a8a", "#3a2e55", "#1e1830")
    parts = [wing(34, 48, 38, 20, flap, wf, p.w, -1), wing(66, 48, 38, 20, flap, wf, p.w, 1),
             blob([(50, 22), (70, 30), (78, 54), (68, 80), (50, 86), (32, 80), (22, 54), (30, 30)],
                  p.fill("#7a6a9a", "#463a66", "#241c3a"), p.w),
             shape("M26 44 Q26 18 50 16 Q74 18 74 44 L66 40 L50 46 L34 40 Z", p.fill("#f0f4ff", "#a8b4cc", "#5e6a84"),
                   p.w),
             blob([(50, 16), (56, 2), (64, -4), (58, 10)], "#e0304a", p.w),
             p.eyes(50, 50, 11, 5.5, 6.5, "#ff3a5a"), poly([(44, 60), (56, 60), (50, 72)], "#ffb030", p.w * 0.8)]
    if p.boss:
        parts += [p.crown(50, 0, 30, "#c9a6ff"), radial_burst(50, 54, 34, 44, 12, "#9a5aff", 0.35, p.f * 7.5)]
    return parts


KINDS = [_slime, _bee, _ghost, _spiky, _owl, _jelly, _ufo, _dragon, _crow]
NORMAL_SIZE = 96
BOSS_SIZES = [200, 210, 220, 230, 240, 250, 260, 270, 300]


def creature(kind, frame, hurt=False, size=NORMAL_SIZE, boss=False, night=False):
    s = Svg(size, size, view=(-4, -8, 108, 112))
    p = Pen(s, frame, hurt, boss)
    parts = KINDS[kind](p)
    if night:
        table = {**NIGHT_COMMON, **NIGHT_KINDS[kind]}
        parts = [_swapped(part, table) for part in parts]
        s.defs = [_swapped(d, table) for d in s.defs]
        behind, front = NIGHT_DETAILS[kind](p)
        parts = behind + parts + front
    body = g(parts, transform="translate(0 %s)" % num(BOB[frame]))
    if hurt:
        body = g([body], filter=s.tint_filter("#ff2a6a" if night else "#ff3030", 0.45))
    s.add(body)
    return s


def rush(frame, night=False):
    s = Svg(90, 120, view=(0, 0, 90, 120))
    w = 2.6
    flick = [0, 6, 10, 4][frame]
    flame = s.linear([(0, "#fff6a0", 0), (0.5, "#ffb030"), (1, "#ff4a2a")])
    body = s.radial([(0, "#ffb0b0"), (0.55, "#ee3b3b"), (1, "#9a1e2a")], 0.4, 0.35, 0.75)
    s.add(blob([(30, 40), (45, 2 - flick), (60, 40)], flame, 0, stroke="none"),
          blob([(36, 40), (45, 14 - flick), (54, 40)], "#fff6a0", 0, stroke="none"),
          poly([(20, 56), (6, 40), (22, 44)], "#9a1e2a", w), poly([(70, 56), (84, 40), (68, 44)], "#9a1e2a", w),
          shape("M22 44 Q45 30 68 44 L70 80 Q45 120 20 80 Z", body, w),
          poly([(30, 96), (45, 118), (60, 96)], "#ffe0a0", w),
          eye(36, 66, 5, 6), eye(54, 66, 5, 6),
          el("path", d="M28 56 L42 62 M62 56 L48 62", stroke=INK, stroke_width=3.0, stroke_linecap="round"),
          gloss(34, 50, 7, 3))
    if night:
        # A comet: blue fire, a crystal nose and sparks in the tail.
        _swap(s, NIGHT_RUSH)
        s.add(el("path", d="M45 96 L45 118", stroke=NIGHT_INK, stroke_width=1.2, opacity=0.6),
              sparkle(38, 26 - flick * 0.4, 4), sparkle(53, 16 - flick * 0.6, 3, "#c8fbff"),
              sparkle(58, 84, 3, "#ffffff", 0.8))
    return s


def warning_line(night=False):
    s = Svg(40, 64)
    s.add(el("rect", width=40.0, height=64.0, fill=s.linear([(0, "#ff2a2a", 0), (0.35, "#ff4a4a", 0.55),
                                                             (0.5, "#ffd0d0", 0.8), (0.65, "#ff4a4a", 0.55),
                                                             (1, "#ff2a2a", 0)], 0, 0, 1, 0)))
    if night:
        _swap(s, NIGHT_WARNING)
    return s


def warning_sign(night=False):
    s = Svg(92, 84)
    s.add(shape("M46 6 L86 76 Q88 80 84 80 L8 80 Q4 80 6 76 Z", s.linear([(0, "#fff06a"), (1, "#ffb020")]), 4,
                stroke="#c0202a"),
          el("rect", x=41.0, y=26.0, width=10.0, height=32.0, rx=5.0, fill="#c0202a"),
          el("circle", cx=46.0, cy=68.0, r=5.5, fill="#c0202a"))
    if night:
        _swap(s, NIGHT_WARNING)
        s.add(sparkle(66, 30, 6), sparkle(22, 62, 4, "#ffffff", 0.8))
    return s


SHOT_RIM = "#2a1238"


def boss_shot(n, night=False):
    """Boss shots: one colour and shape per boss. Each is a bright body on a thick dark rim in a
    soft halo: the rim reads over light and middle-toned chapters, the body and halo over dark
    ones. The night look's round shots are cut gems and every shot has a facet line."""
    colours = [("#ffc8ec", "#ff2aa8"), ("#fff06a", "#ffb000"), ("#e8d8ff", "#9a5aff"), ("#ffd08a", "#ff3a2a"),
               ("#ffe8c8", "#ff8a2a"), ("#ffd0ea", "#ff4a9a"), ("#c8fbff", "#1ab8ff"), ("#e0c0ff", "#a040ff")]
    rim = SHOT_RIM
    if night:
        colours, rim = NIGHT_SHOT_COLOURS, NIGHT_INK
    light, main = colours[n]
    s = Svg(44, 44)
    halo = s.radial([(0, light, 0.9), (0.62, light, 0.55), (1, light, 0)])
    body = s.radial([(0, "#ffffff"), (0.3, light), (0.85, main)], 0.4, 0.35, 0.7)
    core = [el("circle", cx=22.0, cy=22.0, r=21.0, fill=halo),
            el("circle", cx=22.0, cy=22.0, r=14.5, fill=rim)]
    if n in (1, 4):
        core.append(poly([(22, 37), (12.5, 15), (22, 7), (31.5, 15)], body, 1.4, stroke=light))
        if night:
            core.append(el("path", d="M22 37 L22 7 M12.5 15 L31.5 15", stroke=rim, stroke_width=1.0, opacity=0.7))
    elif n in (3, 7):
        core.append(poly(star_points(22, 22, 12.5, 6, 5 if n == 3 else 4, 90), body, 1.4, stroke=light))
        if night:
            core.append(el("circle", cx=22.0, cy=22.0, r=3.2, fill=rim, opacity=0.5))
    elif night:
        core.append(poly(circle_points(22, 22, 10.5, 6, 30), body, 1.4, stroke=light))
        core.append(el("path", d="M12.9 16.75 L22 22 L31.1 16.75 M22 22 L22 32.5", fill="none", stroke=rim,
                       stroke_width=1.0, opacity=0.7))
    else:
        core.append(el("circle", cx=22.0, cy=22.0, r=10.0, fill=body, stroke=light, stroke_width=1.4))
    core.append(el("circle", cx=19.0, cy=19.0, r=2.6, fill="#ffffff"))
    s.add(*core)
    return s


def hp_bar(front, night=False):
    s = Svg(100, 16)
    if front:
        s.add(el("rect", x=3.0, y=3.0, width=94.0, height=10.0, rx=4.0,
                 fill=s.linear([(0, "#ffa0a0"), (0.5, "#ff3a4a"), (1, "#c0182a")])),
              el("rect", x=5.0, y=4.0, width=90.0, height=3.0, rx=1.5, fill="#ffffff", opacity=0.5))
    else:
        s.add(el("rect", x=1.0, y=1.0, width=98.0, height=14.0, rx=6.0, fill="#2a1838", stroke="#ffffff",
                 stroke_width=2.0))
    if night:
        _swap(s, NIGHT_HP_FRONT if front else NIGHT_HP_BACK)
    return s


def frames(night=False):
    """Every frame of the enemy sheet; night=True gives the second map's look under the same names."""
    out = []
    hurt_counts = [4, 4, 4, 1, 1, 4, 4, 4, 4]
    for k in range(9):
        for i in range(4):
            out.append(("EnemyNormal%d_%d.png" % (k + 1, i), creature(k, i, night=night)))
        for i in range(hurt_counts[k]):
            out.append(("EnemyNormal%d_%d_hurt.png" % (k + 1, i), creature(k, i, hurt=True, night=night)))
    for k in range(9):
        for i in range(2 if k == 1 else 4):
            out.append(("EnemyBoss%d_%d.png" % (k + 1, i),
                        creature(k, i, size=BOSS_SIZES[k], boss=True, night=night)))
    for i in range(4):
        out.append(("EnemyRush_%d.png" % i, rush(i, night)))
    out += [("EnemyRush_warningline.png", warning_line(night)), ("EnemyRush_warning.png", warning_sign(night))]
    out += [("boss%d_bullet.png" % (n + 1), boss_shot(n, night)) for n in range(8)]
    out += [("hp_back.png", hp_bar(False, night)), ("hp_front.png", hp_bar(True, night))]
    return out


# The night look ------------------------------------------------------------------------------

_COLOUR = re.compile("#[0-9a-f]{6}")


def _swapped(text, table):
    """The SVG text with every colour of the table replaced, in one pass (a swapped colour is not
    swapped again)."""
    return _COLOUR.sub(lambda m: table.get(m.group(0), m.group(0)), text)


def _swap(svg, table):
    svg.defs = [_swapped(d, table) for d in svg.defs]
    svg.body = [_swapped(b, table) for b in svg.body]


NIGHT_INK = "#1e1a48"

# Outline, mouths and crowns of every creature: indigo ink, violet mouths, crystal crowns.
NIGHT_COMMON = {INK: NIGHT_INK, "#8a1c3a": "#4a1a6a", "#ffd23a": "#d8f4ff", "#e0304a": "#b04aff"}

NIGHT_KINDS = [
    # slime: frosted aqua with midnight wings
    {"#ffc8f0": "#e8fffb", "#f05ac8": "#5fd8e0", "#a02a8a": "#2a7aa8", "#c04aa8": "#3a6ac0",
     "#7a1e6a": "#24307a"},
    # bee: a silver moth-bee with violet wings
    {"#fff2a0": "#f0f0ff", "#ffd23a": "#a8b0f0", "#e8a21a": "#5a5ab8", "#bfe8ff": "#c8a8ff"},
    # ghost: deep blue with a cyan glow
    {"#d8c6ff": "#8ad8ff", "#9f82e8": "#3a5ad0", "#cbb6fb": "#6a9af0", "#4a2a8a": "#0e1a5a", "#c9a6ff": "#bff4ff",
     "#ff5fa0": "#6afff0"},
    # spiky: an amethyst urchin with crystal spikes
    {"#ffe0a0": "#e8fcff", "#ff8a3d": "#6ac8ff", "#ff9a8a": "#e0a8ff", "#ee3b3b": "#9a3ae0", "#a81e2a": "#4a1a8a",
     "#ffd23a": "#aef0ff"},
    # owl: slate and indigo with lamp-yellow eyes
    {"#c08a5a": "#7a8ac8", "#8a5a32": "#3e4a8a", "#5e3a1e": "#1e2458", "#d8a878": "#8a9ad8", "#a8703e": "#4a5aa0",
     "#74461e": "#262e6a", "#f3dcb8": "#dfe6ff", "#fff6e0": "#fff4a0", "#ffb030": "#ffd86a"},
    # jelly: a deep-sea glow jelly
    {"#ff7ab8": "#5af0d0", "#ffe0f0": "#e0fff8", "#ff9ccf": "#5ad8e8", "#e05a9e": "#2a6ad0"},
    # ufo: a violet saucer with a pink pilot and cyan lights
    {"#e8fbff": "#f4e8ff", "#6fc8e8": "#b06aff", "#8cff9a": "#ff9af0", "#f0f4ff": "#d0c8ff", "#a8b4cc": "#5a4a9a",
     "#5e6a84": "#2a1e5a", "#ffef5a": "#6afff0", "#ff5a8a": "#ff5aff", "#8cf6ff": "#d8a0ff"},
    # dragon: midnight scales, crystal horns, golden eyes, ice breath
    {"#a0f0e0": "#b8c8ff", "#3cc8b0": "#4a5ae0", "#1e8a7a": "#1e1e7a", "#fff0c0": "#c8fbff", "#b0ffe8": "#a8b8ff",
     "#4ad8b8": "#5060e0", "#1e9a86": "#242a8a", "#c03a2a": "#ffb000", "#ff7a2a": "#6af0ff"},
    # crow: a raven in a crystal helmet
    {"#6a5a8a": "#5a6aa8", "#3a2e55": "#2e3a70", "#1e1830": "#141a40", "#7a6a9a": "#6a7ab8", "#463a66": "#3a4a80",
     "#241c3a": "#1a2250", "#f0f4ff": "#e8fcff", "#a8b4cc": "#6ad0f0", "#5e6a84": "#2a6aa8", "#e0304a": "#6afff0",
     "#ff3a5a": "#ffe84a", "#ffb030": "#c8d0e0", "#c9a6ff": "#bff4ff", "#9a5aff": "#3ad8ff"},
]

NIGHT_RUSH = {INK: NIGHT_INK, "#fff6a0": "#e8ffff", "#ffb030": "#6ae0ff", "#ff4a2a": "#3a5aff",
              "#ffb0b0": "#d8b0ff", "#ee3b3b": "#8a3ae8", "#9a1e2a": "#3a1a8a", "#ffe0a0": "#c8fbff"}
# Warnings stay loud: magenta light and a cyan sign with a magenta rim.
NIGHT_WARNING = {"#ff2a2a": "#ff2ab0", "#ff4a4a": "#ff4ad0", "#ffd0d0": "#ffe0ff", "#fff06a": "#c8fbff",
                 "#ffb020": "#4ac8ff", "#c0202a": "#c0208a"}
NIGHT_HP_FRONT = {"#ffa0a0": "#c8ffff", "#ff3a4a": "#3ad0ff", "#c0182a": "#2a5ad0"}
NIGHT_HP_BACK = {"#2a1838": "#101838", "#ffffff": "#c8e8ff"}
# Light halos and bright bodies on an indigo rim, so the shots read over every chapter.
NIGHT_SHOT_COLOURS = [("#d8fff8", "#1ed8e8"), ("#f0f0ff", "#a8a8ff"), ("#d8f8ff", "#3aa8ff"), ("#f4d8ff", "#c04aff"),
                      ("#e8ecff", "#a8b8ff"), ("#d8fff4", "#2ae8b8"), ("#ffd8ff", "#f04ae8"), ("#c8f4ff", "#4ab0ff")]


def _crystal(x, y, length, width, angle, light="#e8fcff", dark="#6ac8ff", stroke=0.0):
    """A crystal shard standing on (x, y), lit on its left face, leaning by angle degrees."""
    half = width / 2
    left = [(x - half, y), (x - half, y - length * 0.7), (x, y - length), (x, y)]
    right = [(x, y), (x, y - length), (x + half, y - length * 0.7), (x + half, y)]
    outline = [(x - half, y), (x - half, y - length * 0.7), (x, y - length), (x + half, y - length * 0.7),
               (x + half, y)]
    return rotated([poly(left, light, 0, stroke="none"), poly(right, dark, 0, stroke="none"),
                    poly(outline, "none", stroke, stroke=NIGHT_INK)], angle, x, y)


def _glow(s, cx, cy, r, colour):
    """A soft light: white core fading through the colour."""
    return el("circle", cx=float(cx), cy=float(cy), r=float(r),
              fill=s.radial([(0, "#ffffff", 1), (0.35, colour, 0.9), (1, colour, 0)]))


def _crescent(cx, cy, r, colour):
    d = "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" % tuple(num(v) for v in (
        cx + r * 0.3, cy - r * 0.95, r, r, cx + r * 0.3, cy + r * 0.95, r * 0.75, r * 0.75, cx + r * 0.3,
        cy - r * 0.95))
    return el("path", d=d, fill=colour, stroke=NIGHT_INK, stroke_width=1.0)


def _slime_night(p):
    # Crystal shards grow out of its back.
    behind = [_crystal(36, 34, 20, 10, -30, stroke=p.w), _crystal(64, 34, 20, 10, 30, stroke=p.w)]
    if not p.boss:
        behind.append(_crystal(50, 30, 22 - [0, 2, 3, 2][p.f], 11, 0, stroke=p.w))
    return behind, [sparkle(64, 70, 3.5, "#ffffff", 0.8)]


def _bee_night(p):
    glow = [_glow(p.s, 34, 14, 7, "#8af0ff"), _glow(p.s, 66, 14, 7, "#8af0ff")]
    return [], glow + [_crescent(50, 77, 5, "#fff4c0")]


def _ghost_night(p):
    wave = [0, 3, 5, 3][p.f]
    wisp = [_glow(p.s, 88, 22 + wave * 0.6, 10, "#6afff0"), el("circle", cx=88.0, cy=float(22 + wave * 0.6),
                                                                r=3.0, fill="#ffffff")]
    return [], [sparkle(32, 58, 3.5), sparkle(68, 58, 3.5)] + wisp


def _spiky_night(p):
    turn = p.f * 11.25
    ridges = []
    for i in range(10):
        a = math.radians(turn - 90 + i * 36)
        ridges.append(el("line", x1=float(50 + 31 * math.cos(a)), y1=float(52 + 31 * math.sin(a)),
                         x2=float(50 + 42 * math.cos(a)), y2=float(52 + 42 * math.sin(a)), stroke="#ffffff",
                         stroke_width=1.4, opacity=0.75, stroke_linecap="round"))
    gem = poly([(50, 29), (54.5, 34), (50, 39), (45.5, 34)], "#6afff0", p.w * 0.7, stroke=NIGHT_INK)
    return [], ridges + [gem]


def _owl_night(p):
    return [], [_crescent(50, 67, 7, "#fff4a0"), sparkle(26, 12, 4.5, "#fff4a0"), sparkle(74, 12, 4.5, "#fff4a0")]


def _jelly_night(p):
    wave = [0, 4, 6, 4][p.f]
    tips = []
    for i, x in enumerate((30, 40, 50, 60, 70)):
        sway = wave if i % 2 else -wave
        tips.append(_glow(p.s, x - sway * 0.5, 10, 5, "#5af0d0"))
    spots = [el("circle", cx=float(x), cy=float(y), r=2.2, fill="#eafffa", opacity=0.9)
             for x, y in ((28, 66), (72, 66), (62, 40), (50, 35))]
    return [], tips + spots


def _ufo_night(p):
    light = "#6afff0" if p.f % 2 == 0 else "#ff5aff"
    antenna = [el("line", x1=50.0, y1=21.0, x2=50.0, y2=11.0, stroke=NIGHT_INK, stroke_width=float(p.w)),
               _glow(p.s, 50, 9, 6, light), el("circle", cx=50.0, cy=9.0, r=2.6, fill=light, stroke=NIGHT_INK,
                                                stroke_width=float(p.w * 0.6))]
    rim = el("path", d="M12 58 Q50 48 88 58", fill="none", stroke="#ffffff", stroke_width=1.4, opacity=0.5)
    return antenna, [rim]


def _dragon_night(p):
    facets = el("path", d="M38 25 L26 8 M62 25 L74 8", stroke=NIGHT_INK, stroke_width=float(p.w * 0.5), opacity=0.6)
    gem = [poly([(50, 26), (55, 32), (50, 38), (45, 32)], "#e05aff", p.w * 0.7, stroke=NIGHT_INK),
           el("circle", cx=48.5, cy=30.5, r=1.4, fill="#ffffff")]
    return [], [facets] + gem


def _crow_night(p):
    facets = el("path", d="M50 17 L50 45 M36 39 L42 20 M64 39 L58 20", stroke="#ffffff",
                stroke_width=float(p.w * 0.6), opacity=0.6)
    return [], [facets, sparkle(63, -3, 5, "#e8fcff")]


NIGHT_DETAILS = [_slime_night, _bee_night, _ghost_night, _spiky_night, _owl_night, _jelly_night, _ufo_night,
                 _dragon_night, _crow_night]
