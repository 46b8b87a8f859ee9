"""Small SVG writer shared by the art modules: deterministic text, numbered ids."""

import math


def num(v):
    """Fixed two-decimal text so the same drawing always gives the same bytes."""
    text = "%.2f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attrs(attrs):
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (name, num(value) if isinstance(value, float) else value))
    return " ".join(out)


def el(tag, children=None, **attrs):
    a = _attrs(attrs)
    head = "<%s%s" % (tag, " " + a if a else "")
    if children is None:
        return head + "/>"
    if isinstance(children, (list, tuple)):
        children = "".join(children)
    return "%s>%s</%s>" % (head, children, tag)


def g(children, transform=None, **attrs):
    return el("g", list(children) if not isinstance(children, str) else children, transform=transform, **attrs)


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def path_of(points, closed=True):
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points)
    return d + (" Z" if closed else "")


def smooth_path(points, closed=True, tension=0.5):
    """Catmull-Rom through the points, as cubic Béziers."""
    n = len(points)
    if n < 3:
        return path_of(points, closed)
    d = "M%s %s" % (num(points[0][0]), num(points[0][1]))
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d += " C%s %s %s %s %s %s" % tuple(num(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + (" Z" if closed else "")


def star_points(cx, cy, outer, inner, count, rotation=-90.0):
    out = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / count)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def circle_points(cx, cy, r, count, rotation=0.0, wobble=None):
    out = []
    for i in range(count):
        a = math.radians(rotation + i * 360.0 / count)
        rr = r * (wobble[i % len(wobble)] if wobble else 1.0)
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


class Svg:
    """One picture: width × height pixels over a view box (default the same size)."""

    def __init__(self, width, height, view=None):
        self.width = width
        self.height = height
        self.view = view or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._next = 0

    def uid(self, prefix):
        self._next += 1
        return "%s%d" % (prefix, self._next)

    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            out.append(el("stop", offset=float(offset), stop_color=colour,
                          stop_opacity=None if opacity is None else float(opacity)))
        return out

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0):
        gid = self.uid("l")
        self.defs.append(el("linearGradient", self._stops(stops), id=gid, x1=float(x1), y1=float(y1),
                            x2=float(x2), y2=float(y2)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        self.defs.append(el("radialGradient", self._stops(stops), id=gid, cx=float(cx), cy=float(cy), r=float(r),
                            fx=None if fx is None else float(fx), fy=None if fy is None else float(fy)))
        return "url(#%s)" % gid

    def blur_filter(self, deviation):
        fid = self.uid("f")
        self.defs.append(el("filter", el("feGaussianBlur", stdDeviation=float(deviation)), id=fid,
                            x="-50%", y="-50%", width="200%", height="200%"))
        return "url(#%s)" % fid

    def tint_filter(self, colour, opacity):
        """Lays a flat colour over the picture's own shape: the hurt flash of enemies."""
        fid = self.uid("t")
        self.defs.append(el("filter", [
            el("feFlood", flood_color=colour, flood_opacity=float(opacity), result="c"),
            el("feComposite", in_="c", in2="SourceAlpha", operator="in", result="t"),
            el("feMerge", [el("feMergeNode", in_="SourceGraphic"), el("feMergeNode", in_="t")]),
        ], id=fid, x="0", y="0", width="100%", height="100%"))
        return "url(#%s)" % fid

    def add(self, *parts):
        for part in parts:
            if isinstance(part, (list, tuple)):
                self.body.extend(part)
            else:
                self.body.append(part)
        return self

    def text(self):
        vx, vy, vw, vh = self.view
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">'
                '<defs>%s</defs>%s</svg>\n') % (self.width, self.height, num(vx), num(vy), num(vw), num(vh),
                                                "".join(self.defs), "".join(self.body))
