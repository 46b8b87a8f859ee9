"""Drawing pieces shared by the characters, creatures and pictures."""

import math

from svg import el, g, num, path_of, smooth_path

INK = "#3a2346"   # outline colour of every character and prop
SKIN = "#ffe1cc"
SKIN_SHADE = "#f6b9a0"
BLUSH = "#ff8fa8"


def eye(x, y, rx, ry, colour=INK, look=(0.0, 0.0)):
    """A big glossy cartoon eye."""
    lx, ly = look
    return g([
        el("ellipse", cx=float(x), cy=float(y), rx=float(rx), ry=float(ry), fill=colour),
        el("ellipse", cx=float(x + lx * rx * 0.3 - rx * 0.3), cy=float(y + ly * ry * 0.3 - ry * 0.35),
           rx=float(rx * 0.42), ry=float(ry * 0.36), fill="#ffffff"),
        el("circle", cx=float(x + rx * 0.35), cy=float(y + ry * 0.4), r=float(rx * 0.2), fill="#ffffff",
           opacity=0.8),
    ])


def closed_eye(x, y, w, width, happy=False):
    """A shut eye: a tear-squeezed '>' / '<' shape, or a happy upward arc."""
    if happy:
        d = "M%s %s Q%s %s %s %s" % (num(x - w), num(y), num(x), num(y - w * 1.1), num(x + w), num(y))
    else:
        d = "M%s %s Q%s %s %s %s" % (num(x - w), num(y - w * 0.4), num(x), num(y + w * 0.8), num(x + w),
                                    num(y - w * 0.4))
    return el("path", d=d, fill="none", stroke=INK, stroke_width=float(width), stroke_linecap="round")


def x_eye(x, y, w, width):
    return g([
        el("line", x1=float(x - w), y1=float(y - w), x2=float(x + w), y2=float(y + w), stroke=INK,
           stroke_width=float(width), stroke_linecap="round"),
        el("line", x1=float(x - w), y1=float(y + w), x2=float(x + w), y2=float(y - w), stroke=INK,
           stroke_width=float(width), stroke_linecap="round"),
    ])


def blush(x, y, rx, ry, opacity=0.55):
    return el("ellipse", cx=float(x), cy=float(y), rx=float(rx), ry=float(ry), fill=BLUSH, opacity=float(opacity))


def smile(x, y, w, width, open_mouth=False):
    if open_mouth:
        return el("path", d="M%s %s Q%s %s %s %s Z" % (num(x - w), num(y), num(x), num(y + w * 1.5), num(x + w),
                                                     num(y)), fill="#c2304f", stroke=INK,
                  stroke_width=float(width), stroke_linejoin="round")
    return el("path", d="M%s %s Q%s %s %s %s" % (num(x - w), num(y), num(x), num(y + w * 0.9), num(x + w),
                                                num(y)), fill="none", stroke=INK, stroke_width=float(width),
              stroke_linecap="round")


def frown(x, y, w, width):
    return el("path", d="M%s %s Q%s %s %s %s" % (num(x - w), num(y + w * 0.5), num(x), num(y - w * 0.5),
                                                num(x + w), num(y + w * 0.5)),
              fill="none", stroke=INK, stroke_width=float(width), stroke_linecap="round")


def shape(d, fill, width, stroke=INK, **extra):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=float(width), stroke_linejoin="round", **extra)


def blob(points, fill, width, stroke=INK, **extra):
    return shape(smooth_path(points), fill, width, stroke, **extra)


def poly(points, fill, width, stroke=INK, **extra):
    return shape(path_of(points), fill, width, stroke, **extra)


def gloss(cx, cy, rx, ry, opacity=0.5, rotate=-25):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill="#ffffff",
              opacity=float(opacity), transform="rotate(%s %s %s)" % (num(rotate), num(cx), num(cy)))


def rotated(children, angle, cx, cy):
    return g(children, transform="rotate(%s %s %s)" % (num(angle), num(cx), num(cy)))


def mirrored(children, axis_x):
    return g(children, transform="translate(%s 0) scale(-1 1)" % num(2 * axis_x))


def sparkle(cx, cy, r, colour="#ffffff", opacity=1.0):
    """A four-pointed twinkle."""
    k = r * 0.22
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy,
        cx - k, cy - k, cx, cy - r))
    return el("path", d=d, fill=colour, opacity=float(opacity))


def wing(cx, cy, length, width, angle, fill, stroke_width, side):
    """A rounded fairy/bat-free wing hinged at (cx, cy); side −1 left, +1 right."""
    tip = (cx + side * length, cy - width * 0.6)
    pts = [(cx, cy), (cx + side * length * 0.45, cy - width * 1.05), tip,
           (cx + side * length * 0.85, cy + width * 0.35), (cx + side * length * 0.35, cy + width * 0.45)]
    return rotated([blob(pts, fill, stroke_width)], -side * angle, cx, cy)


def radial_burst(cx, cy, inner, outer, count, colour, opacity, rotation=0.0, width_deg=None):
    """Triangular rays around a centre."""
    half = math.radians(width_deg if width_deg else 180.0 / count * 0.55)
    parts = []
    for i in range(count):
        a = math.radians(rotation + i * 360.0 / count)
        p = [(cx + inner * math.cos(a - half), cy + inner * math.sin(a - half)),
             (cx + outer * math.cos(a), cy + outer * math.sin(a)),
             (cx + inner * math.cos(a + half), cy + inner * math.sin(a + half))]
        parts.append(el("path", d=path_of(p), fill=colour, opacity=float(opacity)))
    return g(parts)
