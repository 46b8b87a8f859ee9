"""Pictures of the level screen, its dialogs and the boss battle."""

import random

import effects
import items
import roles
from parts import INK, blob, gloss, poly, radial_burst, shape, sparkle, el, g
from svg import Svg, circle_points, num, star_points

FONT = "DejaVu Sans"


def label(x, y, text, size, fill, outline, width, anchor="middle"):
    return el("text", text, x=float(x), y=float(y), font_family=FONT, font_weight="bold", font_size=float(size),
              text_anchor=anchor, fill=fill, stroke=outline, stroke_width=float(width), stroke_linejoin="round",
              paint_order="stroke")


def sky_strip(s, length, across, light, trims=(True, True), band=None):
    """The parts of a strip of the game's sky, `length` along and `across` deep: day clouds, or
    stars for the films' dark set, with a gold trim along its top and/or bottom edge (`trims`),
    `band` deep (7 % of the strip unless given)."""
    if light:
        edge, middle, cloud, trim, star = "#ffd6ea", "#9cd0ff", "#ffffff", "#ffd23a", "#fff6c0"
    else:
        edge, middle, cloud, trim, star = "#1a1238", "#2e2a70", "#4a4a9a", "#8a6ae0", "#e8e0ff"
    sky = s.linear([(0, edge), (0.5, middle), (1, edge)], 0, 0, 0, 1)
    parts = [el("rect", width=float(length), height=float(across), fill=sky)]
    rng = random.Random(17 if light else 18)
    for x in range(-40, length + 120, 150):
        cx, cy, r = x + rng.uniform(-20, 20), across / 2 + rng.uniform(-10, 6), rng.uniform(22, 30) * across / 160
        puffs = [el("ellipse", cx=float(cx), cy=float(cy + r * 0.45), rx=float(r * 2.1), ry=float(r * 0.55),
                    fill=cloud)]
        puffs += [el("circle", cx=float(cx + dx * r), cy=float(cy + dy * r), r=float(k * r), fill=cloud)
                  for dx, dy, k in ((-1.1, 0.15, 0.65), (-0.3, -0.2, 0.95), (0.65, 0, 0.75), (1.35, 0.25, 0.5))]
        parts.append(g(puffs, opacity=0.7 if light else 0.5))
    for _ in range(length // 40):
        parts.append(sparkle(rng.uniform(0, length), rng.uniform(across * 0.18, across * 0.82), rng.uniform(3, 7),
                             "#ffffff", 0.8))
    band = across * 0.07 if band is None else band
    edges = [y for y, shown in zip((0, across - band), trims) if shown]
    for y in edges:
        parts.append(el("rect", x=-4.0, y=float(y), width=float(length + 8), height=float(band), fill=trim,
                        stroke=INK, stroke_width=2.5))
    for x in range(32, length, 64):
        for y in edges:
            parts.append(poly(star_points(x, y + band / 2, band * 0.9, band * 0.4, 5), star, 1.5))
    return parts


def filler(width, height, light):
    """The bars around the design area on screens of another shape: a strip of the game's sky
    between two gold trims. It is symmetric across the strip, because one picture serves both
    bars of a pair and either edge may meet the game."""
    length, across = max(width, height), min(width, height)
    s = Svg(width, height)
    parts = sky_strip(s, length, across, light)
    turn = "" if width >= height else "translate(%s 0) rotate(90)" % num(width)
    s.add(g(parts, transform=turn) if turn else g(parts))
    return s


# The trim of the filler bars at the phone shapes, whose bars are 160 deep.
FILLER_TRIM = 160 * 0.07


def sky_panel(width, height, trim_below):
    """A band of the filler bars' sky across a screen, with their gold trim along the edge that
    meets the screen's content: below it for a header, above it for a footer."""
    s = Svg(width, height)
    s.add(g(sky_strip(s, width, height, True, (not trim_below, trim_below), FILLER_TRIM)))
    return s


def curtain(upper):
    """The two halves that close over the screen between runs; they meet at the middle."""
    s = Svg(640, 480)
    s.add(el("rect", width=640.0, height=480.0, fill=s.linear([(0, "#ff9ccf"), (1, "#b05ae0")] if upper else
                                                            [(0, "#b05ae0"), (1, "#ff9ccf")])))
    for k in range(9):
        x = k * 80
        s.add(el("rect", x=float(x + 30), width=20.0, height=480.0, fill="#ffffff", opacity=0.08))
    rng = random.Random(7 if upper else 8)
    for _ in range(30):
        s.add(sparkle(rng.uniform(10, 630), rng.uniform(10, 470), rng.uniform(4, 10), "#ffffff", 0.5))
    edge = 470 if upper else 10
    s.add(el("rect", y=float(edge - 10), width=640.0, height=20.0, fill="#ffd23a", stroke=INK, stroke_width=3.0))
    for x in range(0, 640, 64):
        s.add(poly(star_points(x + 32, edge, 14, 6, 5), "#fff6c0", 2.0))
    if upper:
        s.add(label(320, 300, "Skylark 2", 88, "#ffffff", "#6a1e8a", 10))
    return s


def clouds(top):
    """Cloud banks; the top one hangs from its upper edge, the bottom one rises from its lower."""
    s = Svg(640, 600)
    rng = random.Random(3 if top else 4)
    base_y = 0 if top else 600
    s.add(el("rect", y=0.0 if top else 300.0, width=640.0, height=300.0, fill="#ffffff"))
    puffs = []
    for i in range(12):
        x = i * 58 + rng.uniform(-10, 10)
        depth = rng.uniform(340, 470)
        y = depth if top else 600 - depth
        r = rng.uniform(70, 110)
        puffs.append((x, y, r))
    for x, y, r in puffs:
        s.add(el("circle", cx=float(x), cy=float(y + (10 if top else -10)), r=float(r), fill="#d8e4f4"))
    for x, y, r in puffs:
        s.add(el("circle", cx=float(x), cy=float(y), r=float(r * 0.95), fill="#ffffff"))
        s.add(el("rect", x=float(x - r), y=float(min(base_y, y)), width=float(2 * r), height=float(abs(y - base_y)),
                 fill="#ffffff"))
    return s


def word(text, width, height, size, top, bottom, baseline=0.72):
    """An outlined word; `baseline` is the share of the height above it (lower for words with descenders)."""
    s = Svg(width, height)
    fill = s.linear([(0, top), (1, bottom)])
    s.add(label(width / 2, height * baseline, text, size, "#ffffff", INK, 18),
          label(width / 2, height * baseline, text, size, fill, "#ffffff", 6))
    return s


def red_panel():
    """A 9-slice panel: corners of 32 pixels stay, the middle stretches."""
    s = Svg(96, 96)
    s.add(el("rect", x=2.0, y=2.0, width=92.0, height=92.0, rx=26.0,
             fill=s.linear([(0, "#ff6a7a"), (1, "#c81e3a")]), stroke="#ffffff", stroke_width=4.0, opacity=0.92),
          el("rect", x=10.0, y=8.0, width=76.0, height=22.0, rx=11.0, fill="#ffffff", opacity=0.25))
    return s


def passlevel_star(lit):
    s = Svg(110, 106)
    fill = s.radial([(0, "#fffbe0"), (0.5, "#ffe14a"), (1, "#f0a010")], 0.45, 0.4, 0.7) if lit else \
        s.linear([(0, "#9a96a8"), (1, "#5e5a6e")])
    s.add(poly(star_points(55, 58, 50, 22, 5), fill, 4.0))
    if lit:
        s.add(gloss(42, 42, 10, 4, 0.6), sparkle(84, 20, 9))
    return s


def button(text, width, height, top, bottom, disabled=False):
    s = Svg(width, height)
    if disabled:
        top, bottom = "#d0ccd8", "#8a869a"
    s.add(el("rect", x=3.0, y=6.0, width=float(width - 6), height=float(height - 9), rx=float(height * 0.35),
             fill="#000000", opacity=0.2),
          el("rect", x=3.0, y=3.0, width=float(width - 6), height=float(height - 9), rx=float(height * 0.35),
             fill=s.linear([(0, top), (1, bottom)]), stroke=INK, stroke_width=3.5),
          el("rect", x=14.0, y=8.0, width=float(width - 28), height=float(height * 0.22), rx=float(height * 0.11),
             fill="#ffffff", opacity=0.35),
          label(width / 2, height * 0.62, text, height * 0.4, "#ffffff", INK, 5))
    return s


def tip(n):
    texts = [["Catch the magnet:", "coins fly to you!"], ["Shells and rush", "shield you from hits."],
             ["Pets grow stronger", "as you level them up."]]
    s = Svg(480, 200)
    s.add(el("rect", x=4.0, y=4.0, width=472.0, height=192.0, rx=28.0, fill="#fff6fb", stroke="#ff8ac0",
             stroke_width=6.0),
          g([items.icon_symbol(["magnet", "shell", "power"][n])], transform="translate(18 46) scale(1.1)"))
    for i, line in enumerate(texts[n]):
        s.add(label(292, 94 + i * 48, line, 28, "#6a2a8a", "#ffffff", 4))
    return s


def reward_tile():
    s = Svg(130, 160)
    s.add(el("rect", x=4.0, y=4.0, width=122.0, height=152.0, rx=20.0, fill=s.linear([(0, "#fff6a0"), (1, "#ffb02a")]),
             stroke="#ff6a2a", stroke_width=5.0),
          el("rect", x=14.0, y=12.0, width=102.0, height=30.0, rx=12.0, fill="#ffffff", opacity=0.4))
    return s


def radio(selected):
    s = Svg(60, 60)
    s.add(el("circle", cx=30.0, cy=30.0, r=26.0, fill="#ffffff", stroke=INK, stroke_width=4.0))
    if selected:
        s.add(el("circle", cx=30.0, cy=30.0, r=15.0, fill=s.radial([(0, "#ffd0e6"), (1, "#ff3a8a")]), stroke=INK,
                 stroke_width=2.0))
    return s


def pictures():
    """(path in assets, svg) of every PNG picture; the JPEG ones are in jpeg_pictures()."""
    out = []
    for kind in ("rush", "power", "invincible", "magnet"):
        out.append(("ui/item_%s.png" % kind, items.icon(kind, 96)))
        out.append(("ui/item_%s_gray.png" % kind, items.icon(kind, 96, grey=True)))
    out += [("ui/item4.png", items.icon("invincible", 128)), ("ui/red.png", red_panel()),
            ("ui/ready.png", word("READY", 460, 150, 110, "#fff6a0", "#ff9a2a")),
            ("ui/go.png", word("GO!", 320, 170, 140, "#fff6a0", "#ff5a2a")),
            ("ui/cloud1.png", clouds(True)), ("ui/cloud2.png", clouds(False)),
            ("ui/passlevel_star.png", passlevel_star(True)), ("ui/passlevel_star_gray.png", passlevel_star(False)),
            ("ui/share.png", button("Share", 200, 84, "#6ad8ff", "#2a8ae0")),
            ("ui/share_dis.png", button("Share", 200, 84, "", "", disabled=True)),
            ("ui/dailyreward_receive.png", reward_tile()),
            ("ui/shine.png", effects.shine(240, "#fff0a0", 16)),
            ("ui/radio_sel.png", radio(True)), ("ui/radio_unsel.png", radio(False))]
    out += [("ui/role%d.png" % (i + 1), roles.portrait(kind)) for i, kind in enumerate(roles.LOOKS)]
    out += [("text/tips%d" % (n + 1), tip(n)) for n in range(3)]
    return out


def jpeg_pictures():
    return [("ui/bg_heng.jpg", filler(640, 160, True)), ("ui/bg_shu.jpg", filler(160, 960, True)),
            ("ui/bg_heng_black.jpg", filler(640, 160, False)), ("ui/bg_shu_black.jpg", filler(160, 960, False)),
            ("ui/loading1.jpg", curtain(True)), ("ui/loading2.jpg", curtain(False))]
