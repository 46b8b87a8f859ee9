"""Pictures of the start-up screens: the splash, the home screen and the frames of the two story
films. The films' armature scripts are in films.py."""

import random

import creatures
import pets
import roles
from parts import INK, blob, eye, gloss, poly, shape, smile, sparkle, blush, el, g
from svg import Svg, circle_points, num, star_points
from ui import label, word

PINK = "#ff7ab8"


def bigger(svg, scale):
    """The same drawing at `scale` times its size."""
    out = Svg(int(svg.width * scale), int(svg.height * scale), view=svg.view)
    out.defs, out.body = svg.defs, svg.body
    return out


def _puffs(cx, cy, w, h, fill, shade):
    """A cloud of overlapping round puffs over a flat base, w x h around its centre."""
    parts = [el("ellipse", cx=float(cx), cy=float(cy + h * 0.22), rx=float(w * 0.5), ry=float(h * 0.3), fill=shade)]
    for i, (dx, dy, r) in enumerate([(-0.3, 0.05, 0.26), (-0.08, -0.12, 0.36), (0.2, -0.04, 0.3), (0.34, 0.1, 0.2)]):
        parts.append(el("circle", cx=float(cx + dx * w), cy=float(cy + dy * h), r=float(r * h * 1.1), fill=fill))
    parts.append(el("ellipse", cx=float(cx), cy=float(cy + h * 0.15), rx=float(w * 0.48), ry=float(h * 0.26),
                    fill=fill))
    return g(parts)


def sky(top, bottom, seed, sun="#fff6c0"):
    s = Svg(640, 960)
    s.add(el("rect", width=640.0, height=960.0, fill=s.linear([(0, top), (1, bottom)])),
          el("circle", cx=470.0, cy=210.0, r=150.0, fill=s.radial([(0, sun, 0.9), (0.4, sun, 0.4), (1, sun, 0)])))
    rng = random.Random(seed)
    for _ in range(7):
        x, y, w = rng.uniform(0, 640), rng.uniform(80, 900), rng.uniform(140, 260)
        s.add(g([_puffs(x, y, w, w * 0.45, "#ffffff", "#ffffff")], opacity=0.35))
    for _ in range(18):
        s.add(sparkle(rng.uniform(10, 630), rng.uniform(10, 500), rng.uniform(3, 7), "#ffffff", 0.6))
    return s


def cloud():
    s = Svg(260, 130)
    s.add(_puffs(130, 70, 240, 110, "#ffffff", "#d8e4f4"))
    return s


def cloud_banks():
    """Clouds along the top and bottom edge of the screen, open in the middle."""
    s = Svg(640, 960)
    for edge, seed in ((40, 1), (920, 2)):
        rng = random.Random(seed)
        for i in range(8):
            x = i * 92 + rng.uniform(-20, 20)
            s.add(_puffs(x, edge + rng.uniform(-20, 20), rng.uniform(180, 240), rng.uniform(100, 140), "#ffffff",
                         "#e2e8f8"))
    return s


def lark(s, cx, cy, size):
    """The studio's little skylark: a round bird with a swept wing and a crest."""
    k = size / 100.0
    body = [(cx - 40 * k, cy + 10 * k), (cx - 20 * k, cy - 30 * k), (cx + 20 * k, cy - 34 * k),
            (cx + 44 * k, cy - 6 * k), (cx + 30 * k, cy + 30 * k), (cx - 10 * k, cy + 36 * k)]
    wing_pts = [(cx - 14 * k, cy), (cx - 64 * k, cy - 40 * k), (cx - 40 * k, cy + 4 * k), (cx - 70 * k, cy + 4 * k),
                (cx - 24 * k, cy + 24 * k)]
    return g([
        poly([(cx + 40 * k, cy - 8 * k), (cx + 64 * k, cy - 2 * k), (cx + 40 * k, cy + 6 * k)], "#ffb02a", 3 * k),
        poly([(cx - 6 * k, cy - 30 * k), (cx - 2 * k, cy - 52 * k), (cx + 8 * k, cy - 32 * k)], "#c87a3a", 3 * k),
        blob(body, s.linear([(0, "#ffe0b8"), (1, "#d8965a")]), 3.5 * k),
        blob(wing_pts, s.linear([(0, "#fff6e8"), (1, "#e8b07a")]), 3 * k),
        eye(cx + 18 * k, cy - 12 * k, 5 * k, 6 * k),
        blush(cx + 28 * k, cy + 4 * k, 6 * k, 3 * k),
    ])


def studio_logo():
    s = Svg(460, 300)
    s.add(el("circle", cx=230.0, cy=110.0, r=96.0, fill=s.radial([(0, "#fff6c0"), (1, "#ffd0e6")]), stroke=PINK,
             stroke_width=6.0),
          lark(s, 224, 114, 120),
          label(230, 262, "KELVORA", 64, "#ffffff", INK, 10),
          label(230, 292, "G A M E S", 24, "#6a2a8a", "#ffffff", 4))
    return s


def white():
    s = Svg(32, 32)
    s.add(el("rect", width=32.0, height=32.0, fill="#ffffff"))
    return s


def twinkle(colour="#fff08a"):
    s = Svg(64, 64)
    s.add(sparkle(32, 32, 30, colour), sparkle(32, 32, 12, "#ffffff"))
    return s


def star_face(size=90):
    """A golden sky star with a sleepy smile."""
    s = Svg(size, size, view=(0, 0, 90, 90))
    s.add(poly(star_points(45, 48, 42, 20, 5), s.radial([(0, "#fffbd0"), (0.6, "#ffd23a"), (1, "#f0a010")]), 3.5),
          eye(37, 46, 3.5, 4.5), eye(53, 46, 3.5, 4.5), smile(45, 56, 5, 2.4), blush(31, 55, 4, 2.5),
          blush(59, 55, 4, 2.5), gloss(36, 34, 6, 3, 0.6))
    return s


def castle():
    """The sky kingdom: towers with pink roofs on a cloud."""
    s = Svg(320, 330)
    parts = [_puffs(160, 262, 310, 120, "#ffffff", "#d8e4f4")]
    for x, w, h in ((70, 52, 110), (250, 52, 110), (160, 80, 150)):
        top = 250 - h
        parts += [el("rect", x=float(x - w / 2), y=float(top), width=float(w), height=float(h), fill="#fff2f8",
                     stroke=INK, stroke_width=3.5),
                  poly([(x - w / 2 - 10, top), (x, top - w * 1.1), (x + w / 2 + 10, top)], s.linear(
                      [(0, "#ff9ccf"), (1, "#e0488e")]), 3.5),
                  el("rect", x=float(x - 9), y=float(top + 30), width=18.0, height=26.0, rx=9.0, fill="#8ec8ff",
                     stroke=INK, stroke_width=2.5)]
    parts += [el("path", d="M140 250 L140 214 Q160 190 180 214 L180 250 Z", fill="#c87a3a", stroke=INK,
                 stroke_width=3.0),
              _puffs(160, 280, 330, 90, "#ffffff", "#e8eef8")]
    s.add(parts)
    return s


def storm():
    """The grumpy storm cloud that swallows the stars."""
    s = Svg(360, 240)
    s.add(poly([(190, 170), (160, 232), (184, 226), (170, 262 - 24)], "#ffd23a", 3.0),
          _puffs(180, 110, 340, 170, "#7a6a9a", "#4a3a6a"),
          _puffs(180, 100, 300, 140, "#8e7eae", "#7a6a9a"),
          el("line", x1=120.0, y1=72.0, x2=158.0, y2=88.0, stroke=INK, stroke_width=7.0, stroke_linecap="round"),
          el("line", x1=240.0, y1=72.0, x2=202.0, y2=88.0, stroke=INK, stroke_width=7.0, stroke_linecap="round"),
          eye(142, 104, 10, 12, "#ffd23a"), eye(218, 104, 10, 12, "#ffd23a"),
          el("path", d="M150 146 Q180 128 210 146", fill="none", stroke=INK, stroke_width=6.0,
             stroke_linecap="round"))
    return s


def sea():
    s = Svg(640, 360)
    s.add(el("rect", y=40.0, width=640.0, height=320.0, fill=s.linear([(0, "#6ad8ff"), (1, "#2a6ae0")])))
    for row in range(5):
        y = 60 + row * 62
        d = "M0 %d" % y + "".join(" Q%d %d %d %d" % (x + 40, y - 14, x + 80, y) for x in range(0, 640, 80))
        s.add(el("path", d=d, fill="none", stroke="#ffffff", stroke_width=4.0, opacity=0.5 - row * 0.07,
                 stroke_linecap="round"))
    return s


def isles():
    """The far lands beyond the sea: a snowy peak and a smoking volcano."""
    s = Svg(400, 220)
    s.add(el("path", d="M240 200 Q250 40 320 0 Q340 60 336 0 Q380 40 392 200 Z", fill="#ff7a3a", opacity=0.25),
          poly([(220, 200), (300, 70), (330, 70), (400, 200)], s.linear([(0, "#a0584a"), (1, "#6a3a3a")]), 3.0),
          poly([(300, 70), (330, 70), (322, 98), (312, 88), (304, 100)], "#ff6a2a", 2.5),
          poly([(0, 200), (110, 40), (230, 200)], s.linear([(0, "#dff2ff"), (1, "#8ab8e0")]), 3.0),
          poly([(110, 40), (84, 78), (100, 72), (112, 86), (126, 70), (138, 80)], "#ffffff", 2.5))
    return s


def caption(lines, width=600):
    s = Svg(width, 60 + 52 * len(lines))
    s.add(el("rect", x=4.0, y=4.0, width=float(width - 8), height=float(s.height - 8), rx=30.0, fill="#fff6fb",
             opacity=0.92, stroke=PINK, stroke_width=5.0))
    # Bold DejaVu runs about 0.6 em a character: the longest line keeps a margin.
    size = min(32.0, (width - 60) / (0.6 * max(len(line) for line in lines)))
    for i, line in enumerate(lines):
        s.add(label(width / 2, 66 + 52 * i, line, size, "#6a2a8a", "#ffffff", 4))
    return s


def title_logo():
    """"Skylark 2" with wings, for the home screen."""
    s = Svg(560, 300)
    wing_fill = s.linear([(0, "#ffffff"), (1, "#ffc8e6")])
    for side in (-1, 1):
        pts = [(280 + side * 150, 120), (280 + side * 270, 40), (280 + side * 250, 110), (280 + side * 276, 120),
               (280 + side * 220, 180)]
        s.add(blob(pts, wing_fill, 4.0))
    s.add(label(280, 170, "Skylark", 112, "#ffffff", INK, 18),
          label(280, 170, "Skylark", 112, s.linear([(0, "#fff6a0"), (1, "#ff7ab8")]), "#ffffff", 6),
          el("circle", cx=280.0, cy=236.0, r=46.0, fill=s.radial([(0, "#fffbd0"), (1, "#ffb02a")]), stroke=INK,
             stroke_width=5.0),
          label(280, 262, "2", 72, "#ffffff", INK, 8),
          sparkle(90, 70, 18, "#fff08a"), sparkle(476, 230, 14, "#ffffff"))
    return s


def home_background():
    s = sky("#8ec8ff", "#ffd6ea", 11)
    s.add(g([_puffs(x, y, w, w * 0.45, "#ffffff", "#e2e8f8") for x, y, w in
             ((60, 900, 300), (320, 930, 360), (590, 900, 300), (170, 820, 200), (500, 830, 220))]))
    return s


# ---- the frames of the three armature sheets ----

def preload_frames():
    return [("pre_sky.png", sky("#ffd6ea", "#9cd0ff", 5)), ("pre_clouds.png", cloud_banks()),
            ("pre_logo.png", studio_logo()), ("pre_white.png", white()), ("pre_twinkle.png", twinkle())]


def _cast(prefix):
    girl = [(prefix + "girl.png", bigger(roles.role("lady", 1), 1.6)),
            (prefix + "girl_cry.png", bigger(roles.role("lady", 1, cry=True), 1.6))]
    return girl + [(prefix + "pet_ice.png", bigger(pets.pet("petIce_", 0), 1.3)),
                   (prefix + "pet_candy.png", bigger(pets.pet("petCandy_", 0), 1.3)),
                   (prefix + "star.png", star_face()), (prefix + "storm.png", storm()),
                   (prefix + "castle.png", castle()), (prefix + "cloud.png", cloud())]


def film_frames():
    texts = [["High above the clouds,", "the stars of the Sky Kingdom", "sang every night."],
             ["One day a grumpy storm", "rolled in and swallowed", "every single star!"],
             ["Lady and her little pets", "would not let the sky", "stay dark."],
             ["Fly high, Skylark!", "Bring the stars home!"]]
    return _cast("film_") + [("film_sky.png", sky("#8ec8ff", "#ffe6f2", 21)),
                             ("film_ghost.png", bigger(creatures.creature(2, 0), 1.2))] + [
        ("film_text%d.png" % (n + 1), caption(lines)) for n, lines in enumerate(texts)]


def film2_frames():
    texts = [["The first stars shine again!", "The kingdom cheers for Lady."],
             ["But the storm fled", "over the sea, to the lands", "of ice and fire."],
             ["Onward, to new skies!"]]
    return _cast("film2_") + [("film2_sky.png", sky("#ffb0c8", "#ffe0a0", 31, "#fff0c0")),
                              ("film2_sea.png", sea()), ("film2_isles.png", isles())] + [
        ("film2_text%d.png" % (n + 1), caption(lines)) for n, lines in enumerate(texts)]


def sheets():
    return {"film/Preload": preload_frames(), "film/film": film_frames(), "film2/film2": film2_frames()}


def pictures():
    return [("ui/start_logo.png", title_logo()),
            ("ui/start_tap.png", word("Tap to start", 440, 100, 60, "#fff6a0", "#ff9a2a"))]


def jpeg_pictures():
    return [("ui/start_bg.jpg", home_background())]
