"""Pictures of the pet screen and the achievements screen: the pet rows and their buttons, the
slot chooser and markers, the achievement cards, bars, collect buttons and coins. The pet icons
of the slots and the candy pet's unlock note are the role screens' (screens_role)."""

import random

import items
import pets
from parts import INK, gloss, poly, sparkle, el, g
from svg import Svg, num, star_points
from ui import label, sky_panel

# (sheet stem, name, card light, card colour) of the pets by row, PetType + 1: bright cards in the
# look of the achievement cards, each in its pet's colour.
PETS = [("petIce_", "Ice", "#f2fbff", "#5ac0f0"), ("petBomb_", "Bomb", "#f6f2ff", "#9a7ae8"),
        ("petPower_", "Power", "#fff6ec", "#ff9a4a"), ("petLight_", "Light", "#fffce8", "#f0c020"),
        ("petCandy_", "Candy", "#fff4fa", "#ff6ab0")]
ROW_W, ROW_H = 602, 220


def _pet_drawing(s, n, x, y, scale):
    """Pet n (0-4) drawn into s with its 80 x 80 frame's top left at (x, y)."""
    return g(pets.PETS[PETS[n][0]](s, 0), transform="translate(%s %s) scale(%s)" % (num(x), num(y), num(scale)))


def pet_row(n, locked=False):
    """The card of a pet's row: portrait and name on top, room for two buttons below."""
    s = Svg(ROW_W, ROW_H)
    light, colour = ("#f4f2f6", "#a8a2b4") if locked else PETS[n][2:]
    s.add(el("rect", x=4.0, y=8.0, width=594.0, height=208.0, rx=30.0, fill="#000000", opacity=0.2),
          el("rect", x=4.0, y=4.0, width=594.0, height=206.0, rx=30.0,
             fill=s.linear([(0, "#ffffff"), (0.55, light), (1, light)]), stroke=colour, stroke_width=6.0),
          el("rect", x=14.0, y=126.0, width=574.0, height=76.0, rx=24.0, fill=colour, opacity=0.22),
          el("rect", x=18.0, y=14.0, width=566.0, height=22.0, rx=11.0, fill="#ffffff", opacity=0.7))
    rng = random.Random(40 + n)
    for _ in range(7):
        s.add(sparkle(rng.uniform(300, 580), rng.uniform(26, 110), rng.uniform(5, 10), colour, 0.45))
    s.add(el("circle", cx=82.0, cy=70.0, r=54.0, fill=s.radial([(0, "#ffffff"), (1, light)]), stroke=colour,
             stroke_width=5.0),
          _pet_drawing(s, n, 30, 18, 1.3),
          label(160, 68, PETS[n][1], 40, "#ffffff", INK, 7, anchor="start"))
    if locked:
        s.add(el("rect", x=64.0, y=74.0, width=36.0, height=28.0, rx=6.0, fill="#ffd23a", stroke=INK,
                 stroke_width=3.0),
              el("path", d="M72 74 V64 A10 10 0 0 1 92 64 V74", fill="none", stroke=INK, stroke_width=4.0))
    return s


def priced_button(text, top, bottom):
    """A 240 x 90 button: its word on top, a coin below left; the price is a label on it."""
    s = Svg(240, 90)
    s.add(el("rect", x=3.0, y=6.0, width=234.0, height=82.0, rx=30.0, fill="#000000", opacity=0.2),
          el("rect", x=3.0, y=3.0, width=234.0, height=80.0, rx=30.0, fill=s.linear([(0, top), (1, bottom)]),
             stroke=INK, stroke_width=3.5),
          el("rect", x=16.0, y=8.0, width=208.0, height=16.0, rx=8.0, fill="#ffffff", opacity=0.35),
          label(120, 34, text, 24, "#ffffff", INK, 4), items.coin_face(s, 44, 58, 14))
    return s


def word_button(text, top, bottom):
    """A 220 x 84 button with its word."""
    s = Svg(220, 84)
    s.add(el("rect", x=3.0, y=6.0, width=214.0, height=76.0, rx=30.0, fill="#000000", opacity=0.2),
          el("rect", x=3.0, y=3.0, width=214.0, height=74.0, rx=30.0, fill=s.linear([(0, top), (1, bottom)]),
             stroke=INK, stroke_width=3.5),
          el("rect", x=16.0, y=8.0, width=188.0, height=16.0, rx=8.0, fill="#ffffff", opacity=0.35),
          label(110, 54, text, 34, "#ffffff", INK, 5))
    return s


def marker(text, colour):
    """The badge of a row whose pet flies in a slot."""
    s = Svg(120, 52)
    s.add(el("rect", x=3.0, y=3.0, width=114.0, height=46.0, rx=23.0, fill=colour, stroke=INK, stroke_width=3.5),
          label(60, 35, text, 24, "#ffffff", INK, 4))
    return s


def chooser():
    """The bubble that offers the left and right slot (296 x 210; the slots sit on its halves)."""
    s = Svg(296, 210)
    s.add(el("rect", x=4.0, y=8.0, width=288.0, height=198.0, rx=36.0, fill="#000000", opacity=0.2),
          el("rect", x=4.0, y=4.0, width=288.0, height=196.0, rx=36.0, fill="#fff6fb", stroke="#ff7ab8",
             stroke_width=6.0),
          el("line", x1=148.0, y1=24.0, x2=148.0, y2=180.0, stroke="#ffb0d4", stroke_width=3.0,
             stroke_dasharray="8 8"),
          label(74, 190, "Left", 26, "#ff5aa0", "#ffffff", 4), label(222, 190, "Right", 26, "#ff5aa0", "#ffffff", 4))
    return s


def achievement_card():
    s = Svg(600, 170)
    s.add(el("rect", x=4.0, y=8.0, width=592.0, height=158.0, rx=28.0, fill="#000000", opacity=0.2),
          el("rect", x=4.0, y=4.0, width=592.0, height=156.0, rx=28.0,
             fill=s.linear([(0, "#fff6fb"), (1, "#ffd6ea")]), stroke="#ff7ab8", stroke_width=5.0),
          el("rect", x=16.0, y=12.0, width=568.0, height=18.0, rx=9.0, fill="#ffffff", opacity=0.6))
    return s


def bar(kind):
    """380 x 36: the empty track, the filling bar, or the full golden bar of a finished achievement."""
    s = Svg(380, 36)
    if kind == "track":
        s.add(el("rect", x=2.0, y=2.0, width=376.0, height=32.0, rx=16.0, fill="#6a4a7a", opacity=0.35,
                 stroke=INK, stroke_width=3.0))
        return s
    top, bottom = ("#fff6a0", "#ffb02a") if kind == "full" else ("#ffd0e6", "#ff5aa0")
    s.add(el("rect", x=2.0, y=2.0, width=376.0, height=32.0, rx=16.0, fill=s.linear([(0, top), (1, bottom)]),
             stroke=INK, stroke_width=3.0),
          el("rect", x=12.0, y=6.0, width=356.0, height=8.0, rx=4.0, fill="#ffffff", opacity=0.45))
    for x in range(30, 380, 64):
        s.add(poly(star_points(x, 19, 10, 4.5, 5), "#ffffff", 1.5, opacity=0.8))
    return s


def collect_button(lit):
    s = Svg(150, 72)
    top, bottom = ("#8ef07a", "#2ab84a") if lit else ("#d0ccd8", "#8a869a")
    s.add(el("rect", x=3.0, y=6.0, width=144.0, height=64.0, rx=26.0, fill="#000000", opacity=0.2),
          el("rect", x=3.0, y=3.0, width=144.0, height=62.0, rx=26.0, fill=s.linear([(0, top), (1, bottom)]),
             stroke=INK, stroke_width=3.5),
          el("rect", x=14.0, y=8.0, width=122.0, height=13.0, rx=6.0, fill="#ffffff", opacity=0.35),
          label(75, 46, "Collect", 26, "#ffffff", INK, 4))
    if lit:
        s.add(sparkle(136, 12, 8, "#fff6a0"))
    return s


def coin_grid():
    """The frame of the coin counter at the top right of the achievements screen."""
    s = Svg(220, 64)
    s.add(el("rect", x=3.0, y=3.0, width=214.0, height=58.0, rx=29.0, fill="#3a2346", opacity=0.6,
             stroke="#ffd23a", stroke_width=4.0), items.coin_face(s, 34, 32, 20))
    return s


def candy_stripes(base, stripe, edge):
    """A screen's wallpaper: soft candy stripes, 1920 points wide like the backing panels of the
    pet store and the achievements screen. Only stripes run down it, so the panels above, behind
    and below a list show it alike however tall each one is stretched. 64 rows, so that even a
    cell of a large stretched quad still copies whole rows of it."""
    s = Svg(1920, 64)
    s.add(el("rect", width=1920.0, height=64.0, fill=base))
    for x in range(0, 1920, 80):
        s.add(el("rect", x=float(x), width=44.0, height=64.0, fill=stripe),
              el("rect", x=float(x), width=3.0, height=64.0, fill=edge),
              el("rect", x=float(x + 41), width=3.0, height=64.0, fill=edge))
    return s


def pictures():
    out = [("ui/pet%d.png" % (n + 1), pet_row(n)) for n in range(5)]
    out += [("ui/pet5_dis.png", pet_row(4, locked=True)),
            ("ui/buy_pet.png", priced_button("Adopt", "#6ad8ff", "#2a8ae0")),
            ("ui/pet_upgrade.png", priced_button("Upgrade", "#ffe07a", "#f08a1a")),
            ("ui/pet_fight.png", word_button("Fight!", "#ff9a8a", "#e0485e")),
            ("ui/pet_rest.png", word_button("Rest", "#c8b0ff", "#7a4ae0")),
            ("ui/pet_left.png", marker("LEFT", "#ff5aa0")), ("ui/pet_right.png", marker("RIGHT", "#2a8ae0")),
            ("ui/pet_select_pos.png", chooser()), ("ui/pet_store_stripes.png", candy_stripes("#fff6fa", "#ffe2f0", "#ffd0e6"))]
    out += [("ui/achievement_item.png", achievement_card()), ("ui/achievement_bar.png", bar("track")),
            ("ui/achievement_star.png", bar("filling")), ("ui/achievement_star3.png", bar("full")),
            ("ui/achievement_ok.png", collect_button(False)), ("ui/achievement_ok_highlight.png", collect_button(True)),
            ("ui/coin.png", items.coin(0, True)), ("ui/coin_grid.png", coin_grid()),
            # Lilac under the pink cards; the title and the buttons on bands of the filler bars' sky.
            ("ui/achievement_stripes.png", candy_stripes("#fbf6ff", "#efe4ff", "#e2d2fa")),
            ("ui/achievement_header.png", sky_panel(640, 90, True)),
            ("ui/achievement_footer.png", sky_panel(640, 130, False))]
    return out
