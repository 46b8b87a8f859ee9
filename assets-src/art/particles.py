"""Particle textures: small white shapes that the emitters tint (docs/format-particles.md).

They are white so one texture serves every colour; soft edges keep additive blending smooth."""

from parts import sparkle
from svg import Svg, el, num, pts, star_points

SIZE = 64
C = SIZE / 2


def dot():
    """A soft round glow: the workhorse of sparks, smoke and bursts."""
    s = Svg(SIZE, SIZE)
    glow = s.radial([(0, "#ffffff", 1), (0.35, "#ffffff", 0.75), (1, "#ffffff", 0)])
    return s.add(el("circle", cx=C, cy=C, r=C, fill=glow))


def star():
    """A five-pointed star with a faint halo."""
    s = Svg(SIZE, SIZE)
    halo = s.radial([(0, "#ffffff", 0.6), (1, "#ffffff", 0)])
    return s.add(el("circle", cx=C, cy=C, r=C, fill=halo),
                 el("polygon", points=pts(star_points(C, C, C * 0.9, C * 0.4, 5)), fill="#ffffff"))


def ring():
    """A thin ring fading inwards: a shock wave when grown fast."""
    s = Svg(SIZE, SIZE)
    band = s.radial([(0, "#ffffff", 0), (0.7, "#ffffff", 0), (0.88, "#ffffff", 1), (1, "#ffffff", 0)])
    return s.add(el("circle", cx=C, cy=C, r=C, fill=band))


def flake():
    """A six-armed ice crystal."""
    s = Svg(SIZE, SIZE)
    arms = [el("line", x1=C, y1=C, x2=C, y2=3.0, stroke="#ffffff", stroke_width=5.0, stroke_linecap="round",
               transform="rotate(%d %s %s)" % (a, C, C)) for a in range(0, 360, 60)]
    twigs = [el("path", d="M%s 16 L%s 10 M%s 16 L%s 10" % (num(C), num(C - 7), num(C), num(C + 7)), stroke="#ffffff",
                stroke_width=3.0, fill="none", stroke_linecap="round", transform="rotate(%d %s %s)" % (a, C, C))
             for a in range(0, 360, 60)]
    return s.add(arms, twigs, sparkle(C, C, 10))


def textures():
    """(path in assets, svg) of every particle texture."""
    return [("particle/dot.png", dot()), ("particle/star.png", star()), ("particle/ring.png", ring()),
            ("particle/flake.png", flake())]
