"""Chapter backgrounds: 640 × 960 top-down landscapes that tile vertically without a seam.
Everything near the top or bottom edge is drawn a second time one tile away."""

import math
import random

from parts import INK, blob, poly, sparkle, el, g
from svg import Svg, circle_points, num, path_of, smooth_path, star_points

W, H = 640, 960


def _wrapped(draw, x, y, reach):
    parts = [draw(x, y)]
    if y - reach < 0:
        parts.append(draw(x, y + H))
    if y + reach > H:
        parts.append(draw(x, y - H))
    return parts


def _river(colour, edge, centre, amplitude, width, waves=2, phase=0.0):
    # One step past each edge, so the ends of the band lie outside the tile.
    left, right = [], []
    for k in range(-1, 50):
        y = k * H / 48
        x = centre + amplitude * math.sin(2 * math.pi * waves * y / H + phase)
        wid = width * (1 + 0.15 * math.sin(2 * math.pi * 3 * y / H))
        left.append((x - wid / 2, y))
        right.append((x + wid / 2, y))
    return [el("path", d=path_of(left + right[::-1]), fill=edge),
            el("path", d=path_of([(x + 8, y) for x, y in left] + [(x - 8, y) for x, y in right[::-1]]), fill=colour)]


def _scatter(rng, count, reach, draw, avoid=None):
    """Shapes at random places; one within reach of the top or bottom edge is drawn again one tile
    away with the same random value, so the shape and its copy meet at the wrap."""
    parts = []
    for _ in range(count):
        x, y = rng.uniform(10, W - 10), rng.uniform(0, H)
        if avoid and avoid(x, y):
            continue
        r = rng.random()
        parts += _wrapped(lambda px, py: draw(px, py, r), x, y, reach)
    return parts


def _tree(light, dark, size=1.0):
    def draw(x, y, r):
        rr = (18 + 12 * r) * size
        pts = circle_points(x, y, rr, 7, r * 60, [1, 0.88, 1, 0.92, 0.96, 0.86, 1])
        return g([el("ellipse", cx=float(x + 6), cy=float(y + 8), rx=float(rr), ry=float(rr * 0.8), fill="#000000",
                     opacity=0.15),
                  blob(pts, dark, 0, stroke="none"),
                  el("circle", cx=float(x - rr * 0.25), cy=float(y - rr * 0.25), r=float(rr * 0.55), fill=light)])
    return draw


def _patches(rng, colour, count, opacity):
    def draw(x, y, r):
        rr = 60 + 90 * r
        return el("ellipse", cx=float(x), cy=float(y), rx=float(rr * 1.3), ry=float(rr), fill=colour,
                  opacity=float(opacity))
    return _scatter(rng, count, 160, draw)


def _river_avoid(centre, amplitude, width, waves=2, phase=0.0):
    return lambda x, y: abs(x - (centre + amplitude * math.sin(2 * math.pi * waves * y / H + phase))) < width / 2 + 30


def meadow(s, rng):
    avoid = _river_avoid(330, 120, 90)
    return [el("rect", width=W, height=H, fill="#8fd46a"), *_patches(rng, "#a8e27a", 14, 0.8),
            *_patches(rng, "#7cc45a", 10, 0.6), *_river("#7fd0ff", "#e8e0a8", 330, 120, 90),
            *_scatter(rng, 26, 40, _tree("#8ee06a", "#3e9a3a"), avoid),
            *_scatter(rng, 60, 6, lambda x, y, r: el("circle", cx=float(x), cy=float(y), r=3.0,
                                                      fill=["#ffffff", "#ffe45a", "#ff8ac0"][int(r * 3)]), avoid)]


def desert(s, rng):
    # Eight dune ridges a tile; the one on the top edge is drawn again on the bottom edge.
    dunes = []
    for k in range(9):
        y0 = k * H / 8
        d = path_of([(x, y0 + 30 * math.sin(x / 90 + k % 8)) for x in range(-20, W + 40, 40)], closed=False)
        dunes.append(el("path", d=d, fill="none", stroke="#e0b070", stroke_width=10.0, opacity=0.5,
                        stroke_linecap="round"))

    def cactus(x, y, r):
        return g([el("ellipse", cx=float(x + 6), cy=float(y + 8), rx=14.0, ry=10.0, fill="#000000", opacity=0.15),
                  poly(star_points(x, y, 16, 9, 6, r * 60), "#5aa84a", 2.0, stroke="#2e6a2e"),
                  el("circle", cx=float(x), cy=float(y), r=4.0, fill="#ff8ac0")])
    return [el("rect", width=W, height=H, fill="#f3d28e"), *_patches(rng, "#f8e0a8", 12, 0.8),
            *dunes, *_scatter(rng, 22, 20, cactus),
            *_scatter(rng, 14, 30, lambda x, y, r: blob(circle_points(x, y, 12 + 14 * r, 6, r * 90), "#c8a070", 0,
                                                  stroke="none"))]


def ocean(s, rng):
    waves = _scatter(rng, 70, 10, lambda x, y, r: el("path", d="M%s %s q10 -8 20 0 q10 -8 20 0" % (num(x), num(y)),
                                                     fill="none", stroke="#ffffff", stroke_width=3.0, opacity=0.35))

    def island(x, y, r):
        rr = 40 + 30 * r
        return g([blob(circle_points(x, y, rr + 14, 8, r * 40, [1, 0.9, 1.05, 0.85, 1, 0.95, 0.9, 1.05]),
                       "#9ae0f0", 0, stroke="none", opacity=0.7),
                  blob(circle_points(x, y, rr, 8, r * 40, [1, 0.9, 1.05, 0.85, 1, 0.95, 0.9, 1.05]), "#f3e0a0", 0,
                       stroke="none"),
                  blob(circle_points(x, y, rr * 0.6, 7, r * 70), "#6ec84a", 0, stroke="none"),
                  el("circle", cx=float(x - rr * 0.15), cy=float(y - rr * 0.15), r=float(rr * 0.25), fill="#9ae07a")])
    return [el("rect", width=W, height=H, fill="#4aa8e0"), *_patches(rng, "#3a90d0", 10, 0.6), *waves,
            *_scatter(rng, 5, 110, island)]


def snow(s, rng):
    def pine(x, y, r):
        return g([el("ellipse", cx=float(x + 6), cy=float(y + 8), rx=20.0, ry=16.0, fill="#2a4a6a", opacity=0.15),
                  poly(star_points(x, y, 24 + 8 * r, 12, 7, r * 50), "#3e8a6a", 0, stroke="none"),
                  poly(star_points(x, y, 12 + 4 * r, 6, 7, r * 50 + 25), "#ffffff", 0, stroke="none", opacity=0.8)])
    ponds = _scatter(rng, 4, 100, lambda x, y, r: blob(circle_points(x, y, 50 + 20 * r, 8, r * 40,
                                                                    [1, 0.8, 1, 0.9, 1.1, 0.85, 1, 0.9]),
                                                      "#bfe8ff", 3, stroke="#ffffff"))
    return [el("rect", width=W, height=H, fill="#e8f2fb"), *_patches(rng, "#d4e4f4", 14, 0.8), *ponds,
            *_scatter(rng, 34, 40, pine)]


def autumn(s, rng):
    avoid = _river_avoid(300, 90, 70, 1, 1.0)
    return [el("rect", width=W, height=H, fill="#d8a860"), *_patches(rng, "#e8c070", 12, 0.7),
            *_river("#6ab8d8", "#b8905a", 300, 90, 70, 1, 1.0),
            *_scatter(rng, 30, 40, _tree("#ffb04a", "#d8602a"), avoid),
            *_scatter(rng, 14, 40, _tree("#ffd86a", "#c88a2a", 0.8), avoid)]


def volcano(s, rng):
    cracks = _scatter(rng, 30, 40, lambda x, y, r: el(
        "path", d="M%s %s l%s %s l%s %s" % (num(x), num(y), num(14 + 10 * r), num(16), num(-8), num(18)),
        fill="none", stroke="#ff7a2a", stroke_width=3.0, opacity=0.7, stroke_linecap="round"))
    rocks = _scatter(rng, 18, 45, lambda x, y, r: blob(circle_points(x, y, 18 + 16 * r, 6, r * 90), "#3a2e34", 0,
                                                       stroke="none"))
    return [el("rect", width=W, height=H, fill="#5a4448"), *_patches(rng, "#4a383c", 12, 0.8),
            *_river("#ff9a2a", "#c0301e", 200, 70, 60, 2, 0.5), *_river("#ffd25a", "#ff7a2a", 480, 50, 30, 1, 2.0),
            *rocks, *cracks]


def night(s, rng):
    clouds = _scatter(rng, 9, 120, lambda x, y, r: blob(circle_points(x, y, 60 + 30 * r, 9, r * 30,
                                                                     [1, 0.8, 1.1, 0.85, 1, 0.9, 1.05, 0.8, 1]),
                                                       "#5a5aa8", 0, stroke="none", opacity=0.55))
    stars = _scatter(rng, 90, 6, lambda x, y, r: el("circle", cx=float(x), cy=float(y), r=float(1 + 2 * r),
                                                    fill="#ffffff", opacity=float(0.5 + 0.5 * r)))
    twinkles = _scatter(rng, 14, 16, lambda x, y, r: sparkle(x, y, 6 + 6 * r, "#fff6c0"))
    return [el("rect", width=W, height=H, fill="#2a2a6a"), *_patches(rng, "#3a3a80", 10, 0.7), *stars, *clouds,
            *twinkles]


def candy(s, rng):
    avoid = _river_avoid(320, 110, 80)

    def lolly(x, y, r):
        colour = ["#ff6aa8", "#6ad8ff", "#ffe45a", "#8aee6a"][int(r * 4)]
        return g([el("ellipse", cx=float(x + 6), cy=float(y + 8), rx=22.0, ry=18.0, fill="#000000", opacity=0.12),
                  el("circle", cx=float(x), cy=float(y), r=22.0, fill=colour),
                  el("path", d="M%s %s a12 12 0 1 1 12 12" % (num(x - 12), num(y)), fill="none", stroke="#ffffff",
                     stroke_width=5.0, opacity=0.8)])
    sprinkles = _scatter(rng, 80, 14, lambda x, y, r: el(
        "rect", x=float(x), y=float(y), width=10.0, height=3.0, rx=1.5,
        fill=["#ffffff", "#ffe45a", "#6ad8ff", "#8aee6a"][int(r * 4)],
        transform="rotate(%s %s %s)" % (num(r * 180), num(x), num(y))), avoid)
    return [el("rect", width=W, height=H, fill="#ffc8e0"), *_patches(rng, "#ffd8ea", 12, 0.8),
            *_river("#8a4a2a", "#5a2e1a", 320, 110, 80), *sprinkles, *_scatter(rng, 22, 30, lolly, avoid)]


CHAPTERS = [meadow, desert, ocean, snow, autumn, volcano, night, candy]


def background(n):
    s = Svg(W, H)
    s.add(*CHAPTERS[n](s, random.Random(1000 + n)))
    return s
