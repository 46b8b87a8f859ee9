"""The two level-select maps: their pictures, the background tiles with the road through the levels, and
their layouts, which are written from the same level points so the road always meets the buttons."""

import math
import random

import items

from parts import INK, gloss, poly, radial_burst, shape, sparkle, el, g
from svg import Svg, circle_points, path_of, smooth_path, star_points
from ui import label

TILE_H = 975
BOSS_LEVELS = {6, 12, 18, 24, 30, 36, 42}


# ---------------------------------------------------------------- where things are

# The map is seen through a window between the bar at the bottom and the header with the back
# button and the counters at the top; the service and code buttons stand in the window's right
# column, so the road and everything along it keep to x 116-529.
VIEW_BOTTOM, VIEW_TOP = 130, 830
ROAD_SWING = 148  # the road winds this far either side of the middle
SIDE_OFFSETS = (130, 160, 190, 220)  # a side button stands this far across from its level
ROAD_LEFT, ROAD_RIGHT = 116, 529


def _level_points(first, count, y0, step, phase):
    return {first + i: (round(320 - ROAD_SWING * math.cos(i * 0.6 + phase)), y0 + i * step) for i in range(count)}


MAP1 = _level_points(1, 30, 80, 112, 0.0)
MAP2 = _level_points(31, 12, 540, 116, 1.2)


# Picture sizes of the side buttons, and the hint finger the map hangs from a reward button's
# lower-left corner (its picture, and how far it bobs down).
SIDE_SIZES = {"invincible": 96, "coin": 104, "kuangbao": 104, "end": 120, "bonus": 120}
SWITCH_SIZE, PET_REWARD_SIZE = 150, 110
FINGER_W, FINGER_H, FINGER_TIP, FINGER_BOB = 72, 100, 50, 25
SIDE_NUDGES = (0, 30, -30, 60, -60, 90, -90, 120, -120)


def _box(pos, size):
    return (pos[0] - size / 2, pos[1] - size / 2, pos[0] + size / 2, pos[1] + size / 2)


def _overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _level_box(pos):
    """A level button with its stars, at its largest while it pulses."""
    x, y = pos
    return (x - 62, y - 62, x + 62, y + 80)


def _number_box(pos):
    """The number on a level button, with room around it."""
    x, y = pos
    return (x - 28, y - 42, x + 28, y + 10)


def _finger_box(pos, size, length=FINGER_H):
    """The hint finger the map hangs, tip up, from the lower-left corner of a button of `size`
    (its top `length` points)."""
    left, bottom = pos[0] - size / 2, pos[1] - size / 2
    return (left - FINGER_W / 2, bottom - length - FINGER_BOB, left + FINGER_W / 2, bottom)


def _fingertip_box(pos, size):
    """The pointing part of the finger: another button there would seem to be the one pointed at."""
    return _finger_box(pos, size, FINGER_TIP)


def _beside(points, level, size, fingered, taken):
    """A spot level with a level button, across the road from it (or on its near side), nudged up or
    down until the button clears every level and what `taken` holds, and its hint finger (when
    `fingered`) leaves every level number clear and points at no other button. `taken` holds the
    boxes of the buttons ("buttons") and fingertips ("fingers") placed so far; the new ones are added."""
    lx, y = points[level]
    half = size * 1.08 / 2  # breathing in "wait"
    away = 1 if lx < 320 else -1
    for x in [lx + side * away * offset for side in (1, -1) for offset in SIDE_OFFSETS]:
        if x - half < ROAD_LEFT or x + half > ROAD_RIGHT:
            continue
        for dy in SIDE_NUDGES:
            button = (x - half, y + dy - half, x + half, y + dy + half)
            if any(_overlap(button, _level_box(p)) for p in points.values()):
                continue
            if any(_overlap(button, box) for box in taken["buttons"] + taken["fingers"]):
                continue
            if fingered:
                finger, tip = _finger_box((x, y + dy), size), _fingertip_box((x, y + dy), size)
                if any(_overlap(finger, _number_box(p)) for p in points.values()):
                    continue
                if any(_overlap(tip, box) for box in taken["buttons"] + [_level_box(p) for p in points.values()]):
                    continue
                taken["fingers"].append(tip)
            taken["buttons"].append(button)
            return (x, y + dy)
    raise ValueError("no room beside level %d" % level)


# Side buttons of each map: widget name -> the level they stand beside.
MAP1_SIDE = {"Button_kuangbao": 4, "Button_invincible_1": 7, "Button_bonus_1": 8, "Button_invincible_2": 9,
             "Button_coin_1": 10, "Button_coin_2": 13, "Button_bonus_2": 14, "Button_invincible_3": 15,
             "Button_coin_3": 17, "Button_coin_4": 19, "Button_bonus_3": 20, "Button_invincible_4": 21,
             "Button_invincible_5": 23, "Button_coin_5": 25, "Button_coin_6": 28, "Button_end": 30}
MAP2_SIDE = {"Button_bonus_4": 34, "Button_invincible_7": 35, "Button_invincible_6": 36, "Button_bonus_5": 39,
             "Button_coin_7": 38, "Button_invincible_8": 41}
# The one-off rewards, which the map points at with a hint finger once they can be taken.
FINGERED = {"Button_kuangbao", "Button_invincible_1", "Button_invincible_5", "Button_invincible_6"} | {
    "Button_coin_%d" % n for n in range(1, 8)}
BONUS_STARS = {1: 21, 2: 33, 3: 45, 4: 99, 5: 111}
# The map's pet reward sits where the first guide's spotlight (407, 254) falls on the screen.
MAP1_PET = (407, 254 - VIEW_BOTTOM)


# ---------------------------------------------------------------- pictures

def _disc(s, r, top, bottom, stroke=INK, width=5.0):
    c = r + 6
    return [el("circle", cx=float(c), cy=float(c + 4), r=float(r), fill="#000000", opacity=0.2),
            el("circle", cx=float(c), cy=float(c), r=float(r), fill=s.linear([(0, top), (1, bottom)]), stroke=stroke,
               stroke_width=width),
            gloss(c - r * 0.35, c - r * 0.45, r * 0.4, r * 0.18, 0.55)]


def level_face(boss, perfect, closed):
    s = Svg(112, 112)
    if closed:
        top, bottom = "#d8d4e0", "#8e8aa0"
    elif perfect:
        top, bottom = ("#fff3a0", "#f0a010") if not boss else ("#ffd0a0", "#e05a10")
    else:
        top, bottom = ("#a8f0ff", "#3a9ae8") if not boss else ("#ffa8c8", "#c02a6a")
    s.add(_disc(s, 48, top, bottom))
    if boss:
        horns = [poly([(30, 34), (24, 8), (44, 26)], "#ffffff", 3.5), poly([(82, 34), (88, 8), (68, 26)], "#ffffff", 3.5)]
        face = [el("circle", cx=42.0, cy=56.0, r=7.0, fill=INK), el("circle", cx=70.0, cy=56.0, r=7.0, fill=INK),
                shape("M40 76 Q56 66 72 76", "none", 4.0)]
        s.add(horns, face)
    if closed:
        s.add(el("rect", x=40.0, y=58.0, width=32.0, height=26.0, rx=5.0, fill="#6e6a80", stroke=INK, stroke_width=3.0),
              shape("M46 58 L46 50 Q56 36 66 50 L66 58", "none", 5.0, stroke="#6e6a80"))
    if perfect and not closed:
        s.add(sparkle(92, 20, 10), sparkle(18, 88, 7))
    return s


def gate(opened):
    """A bonus-level gate: a rainbow arch, closed by a veil until enough stars are won."""
    s = Svg(120, 120)
    for i, colour in enumerate(["#ff5a7a", "#ffb02a", "#ffe14a", "#5ad06a", "#4aa8ff", "#9a6aff"]):
        r = 54 - i * 6
        s.add(el("path", d="M%d 100 A%d %d 0 0 1 %d 100" % (60 - r, r, r, 60 + r), fill="none", stroke=colour,
                 stroke_width=6.0, opacity=1.0 if opened else 0.45))
    s.add(el("rect", x=4.0, y=98.0, width=112.0, height=16.0, rx=8.0, fill="#ffffff", stroke=INK, stroke_width=3.0))
    if opened:
        s.add(el("circle", cx=60.0, cy=80.0, r=18.0, fill=s.radial([(0, "#ffffff"), (1, "#fff0a0", 0.2)])),
              sparkle(60, 78, 16), sparkle(30, 40, 8), sparkle(92, 44, 8))
    else:
        s.add(el("path", d="M24 100 A36 36 0 0 1 96 100 Z", fill="#3a2346", opacity=0.55))
    return s


def small_star(lit):
    s = Svg(36, 36)
    fill = s.radial([(0, "#fffbe0"), (0.6, "#ffe14a"), (1, "#f0a010")]) if lit else "#8e8aa0"
    s.add(poly(star_points(18, 19, 16, 7, 5), fill, 2.5))
    return s


def switch_arrow():
    """A chevron pointing down; the first map shows it flipped."""
    s = Svg(120, 72)
    s.add(poly([(8, 8), (60, 46), (112, 8), (112, 30), (60, 66), (8, 30)], s.linear([(0, "#ffffff"), (1, "#ffe14a")]),
               4.0))
    return s


def finger():
    """A hand pointing up, hung from the top of its picture below what it points at."""
    s = Svg(72, 100)
    s.add(el("rect", x=28.0, y=4.0, width=18.0, height=52.0, rx=9.0, fill="#ffe0c8", stroke=INK, stroke_width=3.5),
          el("rect", x=12.0, y=44.0, width=50.0, height=50.0, rx=18.0, fill="#ffe0c8", stroke=INK, stroke_width=3.5),
          shape("M24 58 L24 72 M36 58 L36 72 M48 58 L48 72", "none", 3.0),
          gloss(34, 16, 4, 8, 0.6, 0))
    return s


def pointer():
    """The marker over the newest playable level: a pin with a heart."""
    s = Svg(70, 90)
    s.add(shape("M35 86 L12 44 A26 26 0 1 1 58 44 Z", s.linear([(0, "#ff9ccf"), (1, "#e0307a")]), 4.0),
          shape("M35 46 C18 34 24 18 35 28 C46 18 52 34 35 46 Z", "#ffffff", 2.5), gloss(22, 20, 8, 4, 0.6))
    return s


def coin_reward():
    s = Svg(104, 104)
    s.add(_disc(s, 42, "#fff3a0", "#f0a010", "#b06a08"), items.coin_face(s, 48, 48, 30), sparkle(86, 16, 9))
    return s


def boom_reward():
    s = Svg(104, 104)
    s.add(_disc(s, 42, "#8a90b0", "#2c304a"), radial_burst(48, 48, 10, 30, 8, "#ffb030", 0.9),
          el("circle", cx=48.0, cy=48.0, r=10.0, fill="#fff3a0"), sparkle(86, 16, 9, "#ffd23a"))
    return s


def pet_reward():
    """A present holding the light pet."""
    s = Svg(110, 110)
    s.add(el("rect", x=14.0, y=40.0, width=82.0, height=62.0, rx=10.0, fill=s.linear([(0, "#fff3a0"), (1, "#ffb02a")]),
             stroke=INK, stroke_width=4.0),
          el("rect", x=8.0, y=30.0, width=94.0, height=20.0, rx=8.0, fill="#ff7ab8", stroke=INK, stroke_width=4.0),
          el("rect", x=47.0, y=30.0, width=16.0, height=72.0, fill="#ff7ab8", stroke=INK, stroke_width=3.0),
          shape("M55 30 C36 4 20 22 55 30 C90 22 74 4 55 30 Z", "#ff7ab8", 3.5),
          poly(star_points(55, 74, 16, 7, 5), "#ffffff", 2.5), sparkle(96, 18, 9, "#ffe14a"))
    return s


def end_portal():
    """The endless run's entry; the map turns it round for ever."""
    s = Svg(120, 120)
    s.add(el("circle", cx=60.0, cy=60.0, r=52.0, fill=s.radial([(0, "#ffffff"), (0.5, "#c8a0ff"), (1, "#5a2ae0")]),
             stroke=INK, stroke_width=4.0),
          radial_burst(60, 60, 14, 48, 6, "#ffffff", 0.6, 15))
    # A drawn infinity loop, much wider than tall, so it never reads as an "8" while it turns.
    loop = []
    for k in range(48):
        t = 2 * math.pi * k / 48
        d = 1 + math.sin(t) ** 2
        loop.append((60 + 34 * math.cos(t) / d, 60 + 34 * math.sin(t) * math.cos(t) / d))
    path = path_of(loop)
    s.add(el("path", d=path, fill="none", stroke=INK, stroke_width=15.0, stroke_linejoin="round"),
          el("path", d=path, fill="none", stroke="#ffffff", stroke_width=8.0, stroke_linejoin="round"))
    return s


def portal_button(word, up):
    s = Svg(150, 150)
    s.add(_disc(s, 66, "#c8f0ff", "#4a7ae0"))
    arrow = [(72, 28), (112, 70), (88, 70), (88, 110), (56, 110), (56, 70), (32, 70)]
    if not up:
        arrow = [(x, 144 - y) for x, y in arrow]
    s.add(poly(arrow, "#ffffff", 4.0), label(72, 140 if up else 28, word, 22, "#ffffff", INK, 5))
    return s


def icon_button(word, colour, symbol):
    s = Svg(108, 108)
    s.add(_disc(s, 46, "#ffffff", colour), symbol, label(52, 92, word, 18, "#ffffff", INK, 5))
    return s


def _symbols():
    girl = [el("circle", cx=52.0, cy=38.0, r=16.0, fill="#ffe0c8", stroke=INK, stroke_width=3.0),
            shape("M34 40 Q36 14 52 18 Q68 14 70 40 Q62 26 52 26 Q42 26 34 40 Z", "#ff9ccf", 3.0)]
    paw = [el("circle", cx=52.0, cy=46.0, r=13.0, fill="#ffffff", stroke=INK, stroke_width=3.0)] + \
          [el("circle", cx=float(x), cy=float(y), r=6.0, fill="#ffffff", stroke=INK, stroke_width=2.5)
           for x, y in ((36, 28), (52, 22), (68, 28))]
    help_mark = [label(52, 62, "?", 46, "#ffffff", INK, 6)]
    trophy = [shape("M36 20 L68 20 L64 46 Q52 56 40 46 Z", "#ffe14a", 3.0),
              el("rect", x=44.0, y=54.0, width=16.0, height=10.0, fill="#ffe14a", stroke=INK, stroke_width=3.0)]
    back = [poly([(30, 42), (56, 20), (56, 34), (76, 34), (76, 50), (56, 50), (56, 64)], "#ffffff", 3.0)]
    phone = [shape("M34 52 Q34 22 52 22 Q70 22 70 52", "none", 6.0, stroke="#ffffff"),
             el("rect", x=28.0, y=46.0, width=12.0, height=18.0, rx=4.0, fill="#ffffff", stroke=INK, stroke_width=2.5),
             el("rect", x=64.0, y=46.0, width=12.0, height=18.0, rx=4.0, fill="#ffffff", stroke=INK, stroke_width=2.5)]
    gift = [el("rect", x=32.0, y=32.0, width=40.0, height=32.0, rx=5.0, fill="#ffffff", stroke=INK, stroke_width=3.0),
            el("rect", x=48.0, y=32.0, width=8.0, height=32.0, fill="#ff7ab8"),
            shape("M52 32 C40 14 30 26 52 32 C74 26 64 14 52 32 Z", "#ff7ab8", 2.5)]
    return {"role": girl, "pet": paw, "help": help_mark, "share": trophy, "back": back, "kefu": phone, "gift": gift}


BAR_BUTTONS = [("role", "Girls", "#ff7ab8"), ("pet", "Pets", "#ffb02a"), ("help", "Help", "#5ad06a"),
               ("share", "Awards", "#9a6aff"), ("back", "Back", "#4aa8ff"), ("kefu", "Service", "#4ac8c8"),
               ("gift", "Code", "#ff5a7a")]


def bar():
    s = Svg(640, 130)
    s.add(el("rect", x=0.0, y=20.0, width=640.0, height=110.0, fill=s.linear([(0, "#ffe4f0"), (1, "#ff9ccf")]),
             stroke="#ffffff", stroke_width=4.0),
          el("rect", x=0.0, y=20.0, width=640.0, height=8.0, fill="#ffffff", opacity=0.6))
    return s


def grid():
    s = Svg(200, 64)
    s.add(el("rect", x=3.0, y=3.0, width=194.0, height=58.0, rx=29.0, fill="#3a2346", opacity=0.92,
             stroke="#ffffff", stroke_width=4.0),
          poly(star_points(32, 33, 22, 10, 5), s.radial([(0, "#fffbe0"), (1, "#f0a010")]), 3.0))
    return s


def coin_icon():
    s = Svg(52, 52)
    s.add(items.coin_face(s, 26, 26, 23))
    return s


def bubble():
    s = Svg(70, 70)
    s.add(el("circle", cx=35.0, cy=35.0, r=30.0, fill="#ff3a5a", stroke="#ffffff", stroke_width=5.0),
          label(35, 50, "!", 40, "#ffffff", "#ffffff", 0))
    return s


def download_frame():
    s = Svg(260, 96)
    s.add(el("rect", x=3.0, y=3.0, width=254.0, height=90.0, rx=24.0, fill="#3a2346", opacity=0.75,
             stroke="#ffffff", stroke_width=4.0))
    return s


def download_bar(full):
    s = Svg(212, 26)
    fill = s.linear([(0, "#b0ffa0"), (1, "#2ab84a")]) if full else "#ffffff"
    s.add(el("rect", x=2.0, y=2.0, width=208.0, height=22.0, rx=11.0, fill=fill, opacity=1.0 if full else 0.35))
    return s


def pictures():
    symbols = _symbols()
    out = [("ui/level_lock.png", level_face(False, False, False)), ("ui/level_unlock.png", level_face(False, True, False)),
           ("ui/boss_lock.png", level_face(True, False, False)), ("ui/boss_unlock.png", level_face(True, True, False)),
           ("ui/level_closed.png", level_face(False, False, True)), ("ui/boss_closed.png", level_face(True, False, True)),
           ("ui/level_bonus.png", gate(True)), ("ui/bonus_lock.png", gate(False)),
           ("ui/star_small.png", small_star(True)), ("ui/star_small_gray.png", small_star(False)),
           ("ui/switch.png", switch_arrow()), ("ui/finger.png", finger()), ("ui/map_pointer.png", pointer()),
           ("ui/map_coin.png", coin_reward()), ("ui/map_boom.png", boom_reward()), ("ui/map_pet.png", pet_reward()),
           ("ui/map_end.png", end_portal()), ("ui/map_next.png", portal_button("Next", True)),
           ("ui/map_previous.png", portal_button("Map 1", False)), ("ui/map_bar.png", bar()),
           ("ui/map_grid.png", grid()), ("ui/map_coin_icon.png", coin_icon()), ("ui/map_bubble.png", bubble()),
           ("ui/download_frame.png", download_frame()), ("ui/download_bar.png", download_bar(True)),
           ("ui/download_bar_bg.png", download_bar(False))]
    out += [("ui/map_btn_%s.png" % name, icon_button(word, colour, symbols[name])) for name, word, colour in BAR_BUTTONS]
    return out


# ---------------------------------------------------------------- background tiles

LOOKS = {1: ("#bfe8ff", "#f0fff0", "#8ad86a", "#5ab84a"), 2: ("#3a2a6a", "#c8a0e8", "#6a5ab0", "#4a3a90")}


def _tile(points, look, index, tiles, seed):
    """Tile `index` from the bottom of a map `tiles` tiles tall; the road runs through `points`."""
    sky_top, sky_bottom, hill, hill_dark = LOOKS[look]
    s = Svg(640, TILE_H)
    total = tiles * TILE_H
    # Whole-map coordinates (origin lower left) to this tile's picture coordinates.
    bottom = index * TILE_H

    def to_tile(p):
        return (p[0], TILE_H - (p[1] - bottom))

    t0, t1 = 1 - (bottom + TILE_H) / total, 1 - bottom / total
    mix = s.linear([(0, _blend(sky_top, sky_bottom, t0)), (1, _blend(sky_top, sky_bottom, t1))])
    s.add(el("rect", width=640.0, height=float(TILE_H), fill=mix))
    # Scenery is placed over the whole map and drawn on every tile, so nothing is cut at a seam.
    rng = random.Random(seed)
    for _ in range(9 * tiles):
        x, y = to_tile((rng.uniform(0, 640), rng.uniform(0, total)))
        s.add(el("ellipse", cx=float(x), cy=float(y), rx=float(rng.uniform(60, 130)), ry=float(rng.uniform(24, 44)),
                 fill="#ffffff", opacity=0.35))
    for _ in range(6 * tiles):
        x, y = to_tile((rng.uniform(40, 600), rng.uniform(40, total - 40)))
        s.add(el("circle", cx=float(x), cy=float(y), r=float(rng.uniform(50, 110)), fill=hill, opacity=0.45))
    for _ in range(24 * tiles):
        x, y = to_tile((rng.uniform(10, 630), rng.uniform(10, total - 10)))
        s.add(sparkle(x, y, rng.uniform(3, 7), "#ffffff", 0.6))
    road = [to_tile(p) for _, p in sorted(points.items())]
    # The road is drawn whole on every tile; what falls outside the picture is simply cut off.
    d = smooth_path(road, closed=False)
    s.add(el("path", d=d, fill="none", stroke=hill_dark, stroke_width=46.0, stroke_linecap="round", opacity=0.7),
          el("path", d=d, fill="none", stroke="#fff6e0", stroke_width=30.0, stroke_linecap="round"),
          el("path", d=d, fill="none", stroke="#ffd6a0", stroke_width=6.0, stroke_dasharray="18 16",
             stroke_linecap="round"))
    return s


def _blend(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


MAP1_TILES, MAP2_TILES = 4, 2


def jpeg_pictures():
    return [("ui/map1_bg%d.jpg" % (i + 1), _tile(MAP1, 1, i, MAP1_TILES, 1)) for i in range(MAP1_TILES)]


def pack_jpeg_pictures():
    """Pictures of the level pack, written below pack/."""
    return [("ui/map2_bg%d.jpg" % (i + 1), _tile(MAP2, 2, i, MAP2_TILES, 2)) for i in range(MAP2_TILES)]


# ---------------------------------------------------------------- layouts

FONT_WHITE, FONT_GOLD = "font/white_48.fnt", "font/gold_big.fnt"


def _button(name, pos, picture, zorder=3, children=None, **extra):
    w = {"type": "Button", "name": name, "position": list(pos), "normal": picture, "zOrder": zorder}
    w.update(extra)
    if children:
        w["children"] = children
    return w


def _image(name, pos, picture, **extra):
    w = {"type": "Image", "name": name, "position": list(pos), "image": picture}
    w.update(extra)
    return w


def _bitmap(name, pos, font, text, **extra):
    w = {"type": "BitmapLabel", "name": name, "position": list(pos), "font": font, "text": text}
    w.update(extra)
    return w


def _level_button(level, pos):
    stars = [_image("Image_star%d" % (n + 1), (30 + n * 26, 104 + (6 if n == 1 else 0)), "ui/star_small_gray.png",
                    visible=False)
             for n in range(3)]
    face = "ui/boss_closed.png" if level in BOSS_LEVELS else "ui/level_closed.png"
    number = _bitmap("BitmapLabel_level", (56, 40), FONT_WHITE, str(level), scale=0.55)
    return _button("Button_level_%d" % level, pos, face, children=stars + [number])


def _side_button(name, pos):
    kind = name.split("_")[1]
    if kind == "bonus":
        n = int(name.split("_")[2])
        lock = [_image("Image_lockstar", (34, 40), "ui/star_small.png"),
                _bitmap("BitmapLabel_lockstarCount", (74, 40), FONT_WHITE, "0/%d" % BONUS_STARS[n], scale=0.45)]
        return _button(name, pos, "ui/bonus_lock.png", children=lock)
    picture = {"invincible": "ui/item_invincible.png", "coin": "ui/map_coin.png", "kuangbao": "ui/map_boom.png",
               "end": "ui/map_end.png"}[kind]
    return _button(name, pos, picture)


def _tiles(stem, count):
    return [_image("Image_map%d" % (i + 1), (320, i * TILE_H + TILE_H / 2), "ui/%s%d.jpg" % (stem, i + 1), zOrder=0)
            for i in range(count)]


def _overlay(switch_name):
    """What stays on screen over the scrolling map: the bar, the counters and the side buttons."""
    bar_buttons = [_button("Button_role", (90, 62), "ui/map_btn_role.png", 1),
                   _button("Button_pet", (230, 62), "ui/map_btn_pet.png", 1),
                   _button("Button_help", (410, 62), "ui/map_btn_help.png", 1),
                   _button("Button_share", (550, 62), "ui/map_btn_share.png", 1),
                   _image("Image_bubble", (590, 102), "ui/map_bubble.png", scale=[0.6, 0.6], zOrder=2)]
    mapbg = _image("Image_mapbg", (320, VIEW_BOTTOM / 2), "ui/map_bar.png", touchEnabled=True, children=bar_buttons)
    # The header is the bar turned upside down, its clear edge against the map window.
    header = _image("Image_header", (320, VIEW_TOP + 65), "ui/map_bar.png", scale=[1, -1])
    # Children of an image are placed from its lower-left corner.
    star_box = _image("Image_grid1", (250, 895), "ui/map_grid.png",
                      children=[_bitmap("BitmapLabel_starCount", (120, 32), FONT_GOLD, "0", scale=0.6)])
    coin_box = _image("Image_grid2", (470, 895), "ui/map_grid.png",
                      children=[_image("Image_coin", (32, 32), "ui/map_coin_icon.png"),
                                _bitmap("BitmapLabel_coinCount", (120, 32), FONT_GOLD, "0", scale=0.6)])
    return [mapbg, header, star_box, coin_box,
            _button("Button_back", (60, 895), "ui/map_btn_back.png", 1),
            _button("Button_kefu", (585, 740), "ui/map_btn_kefu.png", 1),
            _button("Button_duihuanma", (585, 630), "ui/map_btn_gift.png", 1)]


def _animations(side, extra_names):
    """"wait": the side buttons breathe; "wait1" (second map): its bonus gates glow."""
    def breathe(names, frames, big):
        return {"frames": frames, "loop": True, "tracks": [
            {"widget": n, "keys": [{"frame": 0, "scale": 1.0}, {"frame": frames // 2, "scale": big},
                                   {"frame": frames, "scale": 1.0}]} for n in names]}
    out = {"wait": breathe(sorted(side), 90, 1.08)}
    if extra_names:
        out["wait1"] = {"frames": 120, "loop": True, "tracks": [
            {"widget": n, "keys": [{"frame": 0, "opacity": 255}, {"frame": 60, "opacity": 190},
                                   {"frame": 120, "opacity": 255}]} for n in extra_names]}
    return out


def _map_layout(points, side, stem, tiles, switch_name, switch_pos, extra_children, extra_animated, fixed=()):
    """`fixed`: (position, size) of the reward buttons in `extra_children`, which the side buttons and
    their fingers keep clear of."""
    height = tiles * TILE_H
    children = _tiles(stem, tiles)
    children.append(_image("Image_shine", points[min(points)], "ui/shine.png", scale=0.55, zOrder=1))
    children += [_level_button(level, pos) for level, pos in sorted(points.items())]
    taken = {"buttons": [_box(pos, size) for pos, size in [(switch_pos, SWITCH_SIZE)] + list(fixed)],
             "fingers": [_fingertip_box(pos, size) for pos, size in fixed]}
    children += [_side_button(name, _beside(points, level, SIDE_SIZES[name.split("_")[1]], name in FINGERED, taken))
                 for name, level in side.items()]
    children.append(_image("Image_pointer", (points[min(points)][0], points[min(points)][1]), "ui/map_pointer.png",
                           anchor=[0.5, 0], zOrder=6))
    children.append(_button(switch_name, switch_pos, "ui/map_next.png" if switch_name == "Button_next" else
                            "ui/map_previous.png", 4))
    children += extra_children
    scroll = {"type": "ScrollView", "name": "ScrollView_map", "position": [0, VIEW_BOTTOM],
              "size": [640, VIEW_TOP - VIEW_BOTTOM], "innerSize": [640, height], "children": children}
    # White shows through the clear edges of the bar and the header, framing the window.
    root = {"type": "Panel", "name": "Panel_root", "size": [640, 960], "touchEnabled": True,
            "backgroundColor": [255, 255, 255], "children": [scroll] + _overlay(switch_name)}
    return {"root": root, "animations": _animations(side, extra_animated)}


def _download_panel():
    return {"type": "Panel", "name": "Panel_download", "position": [30, 3500], "size": [260, 96], "zOrder": 7,
            "backgroundImage": "ui/download_frame.png", "children": [
                _image("Image_downloadbg", (130, 62), "ui/download_bar_bg.png"),
                {"type": "ProgressBar", "name": "ProgressBar_download", "position": [130, 62],
                 "image": "ui/download_bar.png", "percent": 0},
                {"type": "Label", "name": "Label_download", "position": [130, 26], "fontSize": 24,
                 "color": [255, 255, 255], "text": "0%"}]}


def layouts():
    """(destination, file, layout): destination "assets" or "pack"."""
    first = _map_layout(MAP1, MAP1_SIDE, "map1_bg", MAP1_TILES, "Button_next", (320, 3820),
                        [_button("Button_pet", MAP1_PET, "ui/map_pet.png"), _download_panel()], [],
                        [(MAP1_PET, PET_REWARD_SIZE)])
    second = _map_layout(MAP2, MAP2_SIDE, "map2_bg", MAP2_TILES, "Button_previous", (320, 400), [],
                         ["Button_bonus_4", "Button_bonus_5"])
    return [("assets", "SelectLevelUi.json", first), ("pack", "SelectLevelUi2.json", second)]
