"""Role shots (four tiers per role), power-up effects, explosions and the boss change flash."""

import math

from parts import INK, poly, radial_burst, shape, sparkle, el, g
from svg import Svg, circle_points, num, smooth_path, star_points

# role number → (light, main, dark) of its shots: lady hearts, princess stars, queen crystals, sweet candies
SHOT_COLOURS = {1: ("#ffe0ee", "#ff5fa0", "#c02a6a"), 2: ("#e0f6ff", "#4ab8ff", "#1e6ac0"),
                3: ("#f0e0ff", "#a85aff", "#6a1ec0"), 4: ("#fff6c0", "#ffb02a", "#d0601a")}


def _heart(cx, cy, r):
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" %
            tuple(num(v) for v in (cx, cy + r, cx - r * 1.6, cy - r * 0.2, cx - r * 0.6, cy - r * 1.3, cx, cy - r * 0.5,
                                   cx + r * 0.6, cy - r * 1.3, cx + r * 1.6, cy - r * 0.2, cx, cy + r)))


def _symbol(role, cx, cy, r, fill, stroke, width=1.6):
    if role == 1:
        return shape(_heart(cx, cy, r), fill, width, stroke=stroke)
    if role == 2:
        return poly(star_points(cx, cy, r * 1.15, r * 0.5, 5), fill, width, stroke=stroke)
    if role == 3:
        return poly([(cx, cy - r * 1.1), (cx + r * 0.85, cy), (cx, cy + r * 1.1), (cx - r * 0.85, cy)], fill, width,
                    stroke=stroke)
    return el("circle", cx=float(cx), cy=float(cy), r=float(r * 0.9), fill=fill, stroke=stroke,
              stroke_width=float(width))


def _sticker(role, cx, cy, r, fill, dark):
    """The shot's symbol with a white edge round its dark outline, so it reads on any ground."""
    return g([_symbol(role, cx, cy, r, "#ffffff", "#ffffff", 4.2), _symbol(role, cx, cy, r, fill, dark, 1.8)])


def role_shot(role, tier):
    """A role's shot: its symbol as large as the frame allows, on a bright streak. The frame size
    is the shot's hit box, so it stays; only the drawing inside fills it more."""
    light, main, dark = SHOT_COLOURS[role]
    w = [24, 28, 34, 40][tier]
    h = [40, 46, 54, 64][tier]
    s = Svg(w, h)
    cx = w / 2
    trail = s.linear([(0, main, 0), (0.4, main, 0.9), (1, light, 1)], 0, 1, 0, 0)
    parts = [shape("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        cx - w * 0.3, h * 0.42, cx, h * 1.02, cx + w * 0.3, h * 0.42, cx, h * 0.3, cx - w * 0.3, h * 0.42)),
        trail, 0, stroke="none")]
    glow = s.radial([(0, "#ffffff", 1), (0.55, light, 0.8), (1, main, 0)])
    parts.append(el("circle", cx=float(cx), cy=float(w / 2), r=float(w / 2), fill=glow))
    if tier == 3:
        parts.append(radial_burst(cx, w / 2, w * 0.32, w / 2 - 1, 8, light, 0.9))
    # As large as the frame takes with the white edge (the heart and the candy are wider than
    # tall); smaller where two companions fly beside it.
    r = w * (0.46 if role in (1, 4) else 0.375) * (0.8 if tier >= 2 else 1.0)
    fill = s.radial([(0, "#ffffff"), (0.25, light), (0.8, main)], 0.4, 0.35, 0.7)
    if tier >= 2:
        for side in (-1, 1):
            parts.append(_sticker(role, cx + side * w * 0.32, w * 0.8, r * 0.42, fill, dark))
    parts.append(_sticker(role, cx, w / 2, r, fill, dark))
    if role == 4:
        parts.append(el("path", d="M%s %s Q%s %s %s %s" % (num(cx - r * 0.5), num(w / 2 - r * 0.1), num(cx),
                                                          num(w / 2 + r * 0.8), num(cx + r * 0.5),
                                                          num(w / 2 - r * 0.1)),
                        fill="none", stroke="#ffffff", stroke_width=1.6))
    if tier >= 1:
        glint = r * 0.45
        parts.append(sparkle(min(cx + r * 0.7, w - glint), max(w / 2 - r * 0.7, glint), glint))
    s.add(*parts)
    return s


def _ring(size, colour, width, glow=True):
    s = Svg(size, size)
    c = size / 2
    parts = []
    if glow:
        parts.append(el("circle", cx=c, cy=c, r=c - width, fill="none", stroke=colour, stroke_width=float(width * 2.4),
                        opacity=0.25))
    parts += [el("circle", cx=c, cy=c, r=c - width * 1.3, fill="none", stroke=colour, stroke_width=float(width)),
              el("circle", cx=c, cy=c, r=c - width * 1.3, fill="none", stroke="#ffffff",
                 stroke_width=float(width * 0.35), opacity=0.8)]
    s.add(*parts)
    return s


def protect():
    s = Svg(170, 170)
    c = 85
    bubble = s.radial([(0, "#ffffff", 0.0), (0.7, "#8aee6a", 0.18), (0.92, "#4ac84a", 0.6), (1, "#2a8a2a", 0.9)])
    hexes = []
    for ring in circle_points(c, c, 52, 6, 30):
        hexes.append(poly(circle_points(ring[0], ring[1], 16, 6), "none", 1.6, stroke="#d8ffc8", opacity=0.55))
    s.add(el("circle", cx=float(c), cy=float(c), r=82.0, fill=bubble), *hexes,
          el("path", d="M40 50 Q60 26 90 22", fill="none", stroke="#ffffff", stroke_width=6.0, stroke_linecap="round",
             opacity=0.7))
    return s


def rush_front():
    s = Svg(160, 70)
    fill = s.linear([(0, "#ffffff", 1), (0.5, "#9ae8ff", 0.85), (1, "#2a9ae0", 0)])
    s.add(shape("M4 66 Q80 -20 156 66 Q80 24 4 66 Z", fill, 0, stroke="none"),
          el("path", d="M18 56 Q80 0 142 56", fill="none", stroke="#ffffff", stroke_width=3.0, opacity=0.9))
    return s


def shine(size, colour, rays=12):
    s = Svg(size, size)
    c = size / 2
    s.add(el("circle", cx=float(c), cy=float(c), r=float(c * 0.45),
             fill=s.radial([(0, "#ffffff", 0.9), (1, colour, 0)])),
          radial_burst(c, c, c * 0.18, c * 0.98, rays, colour, 0.55),
          radial_burst(c, c, c * 0.15, c * 0.7, rays, "#ffffff", 0.5, 180.0 / rays))
    return s


def magnet_vortex():
    s = Svg(200, 200)
    c = 100
    arms = []
    for i in range(4):
        pts = []
        for k in range(28):
            t = k / 27
            a = math.radians(i * 90 + t * 320)
            pts.append((c + c * (0.1 + 0.86 * t) * math.cos(a), c + c * (0.1 + 0.86 * t) * math.sin(a)))
        arms.append(el("path", d="M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts), fill="none",
                       stroke="#ff5a7a", stroke_width=8.0, stroke_linecap="round", opacity=0.6))
    s.add(el("circle", cx=100.0, cy=100.0, r=100.0, fill=s.radial([(0, "#ffd0e0", 0.5), (1, "#ff5a7a", 0)])), *arms)
    return s


def role_hit():
    s = Svg(110, 110)
    s.add(radial_burst(55, 55, 16, 54, 10, "#ffe45a", 0.95, 9),
          el("circle", cx=55.0, cy=55.0, r=22.0, fill=s.radial([(0, "#ffffff"), (1, "#ffb030")]), stroke="#ff7a2a",
             stroke_width=3.0),
          sparkle(55, 55, 16))
    return s


def explosion(n):
    """explosion_01 … 04: a flash that swells into a smoky orange ball and breaks up."""
    s = Svg(140, 140)
    c = 70
    radius = [26, 46, 60, 66][n]
    fade = [1.0, 0.95, 0.75, 0.45][n]
    fire = s.radial([(0, "#ffffff"), (0.3, "#fff08a"), (0.65, "#ff9a2a"), (1, "#e0352a", 0.0)])
    wob = [1.0, 0.86, 1.05, 0.9, 0.98, 0.84, 1.04, 0.92, 1.0, 0.88]
    puffs = []
    if n >= 2:
        for i, (x, y) in enumerate(circle_points(c, c, radius * 0.8, 7, n * 20)):
            puffs.append(el("circle", cx=float(x), cy=float(y), r=float(radius * 0.3), fill="#8a6a7a",
                            opacity=float(0.25 * fade * (1 + i % 2))))
    blast = smooth_path(circle_points(c, c, radius, 10, n * 17, wob))
    s.add(*puffs, el("path", d=blast, fill=fire, opacity=float(fade)),
          radial_burst(c, c, radius * 0.5, radius * 1.05, 8, "#fff6c0", 0.6 * fade, n * 22))
    return s


def change(n):
    """change_1 … 6: the changing boss's flash, a violet star burst that opens and fades."""
    s = Svg(220, 220)
    c = 110
    grow = [0.3, 0.55, 0.8, 1.0, 1.0, 0.9][n]
    fade = [1, 1, 0.95, 0.8, 0.55, 0.3][n]
    s.add(el("circle", cx=float(c), cy=float(c), r=float(100 * grow),
             fill=s.radial([(0, "#ffffff", fade), (0.5, "#e0b0ff", 0.7 * fade), (1, "#8a3aff", 0)])),
          radial_burst(c, c, 14 * grow, 108 * grow, 8, "#ffffff", 0.85 * fade, n * 11, 9),
          radial_burst(c, c, 10 * grow, 70 * grow, 8, "#c07aff", 0.8 * fade, n * 11 + 22.5, 7),
          sparkle(c, c, 30 * grow, "#ffffff", fade))
    return s


def role_frames():
    out = []
    for role in range(1, 5):
        for tier in range(4):
            out.append(("role%d_bullet%d.png" % (role, tier + 1), role_shot(role, tier)))
    out += [("effect_role_protect.png", protect()), ("effect_rush_front.png", rush_front()),
            ("effect_rush_cirlcle.png", _ring(100, "#6ad8ff", 6)),
            ("effect_invincible_shine.png", shine(220, "#ffe45a")),
            ("effect_invincible_ring.png", _ring(170, "#ffd23a", 7)),
            ("effect_magnet_vortex.png", magnet_vortex()), ("effect_magnet_ring.png", _ring(200, "#ff6a8a", 7)),
            ("effect_role_hit.png", role_hit())]
    return out


def frames():
    return role_frames()
