"""Pictures of the pop-up dialogs: frames, buttons, the share hint, the daily reward tiles and the text box."""

from parts import INK, gloss, shape, sparkle, el
from ui import button, label
from svg import Svg

BUTTONS = [("ok", "OK", "#8ef07a", "#2ab84a"), ("cancel", "Cancel", "#ffb0b8", "#e0485e"),
           ("next", "Next", "#8ef07a", "#2ab84a"), ("restart", "Retry", "#ffe07a", "#f08a1a"),
           ("menu", "Menu", "#c8b0ff", "#7a4ae0"), ("resume", "Resume", "#8ef07a", "#2ab84a"),
           ("back", "Back", "#c8b0ff", "#7a4ae0")]


def frame():
    """A 9-slice dialog frame: keep 40-pixel caps, the middle stretches."""
    s = Svg(120, 120)
    s.add(el("rect", x=4.0, y=8.0, width=112.0, height=108.0, rx=34.0, fill="#000000", opacity=0.25),
          el("rect", x=4.0, y=4.0, width=112.0, height=108.0, rx=34.0,
             fill=s.linear([(0, "#fff6fb"), (1, "#ffd6ea")]), stroke="#ff7ab8", stroke_width=6.0),
          el("rect", x=14.0, y=12.0, width=92.0, height=92.0, rx=26.0, fill="none", stroke="#ffffff",
             stroke_width=3.0, opacity=0.8))
    return s


def share_bubble():
    """The hint beside the share button: a speech bubble promising coins, its tail pointing right
    at the button."""
    s = Svg(180, 110)
    tail = "M140 78 L158 106 L110 80 Z"
    s.add(shape(tail, "#ffffff", 4.0),
          el("rect", x=4.0, y=4.0, width=172.0, height=80.0, rx=36.0, fill="#ffffff", stroke=INK, stroke_width=4.0),
          el("circle", cx=38.0, cy=44.0, r=20.0, fill=s.radial([(0, "#fff8c0"), (0.6, "#ffd23a"), (1, "#e89a10")]),
             stroke="#b06a08", stroke_width=3.0),
          gloss(32, 37, 6, 3, 0.7),
          label(114, 55, "+1000", 28, "#ff8a1a", INK, 4),
          sparkle(160, 16, 9, "#ffd23a"))
    return s


def day_tile():
    """A day of the login calendar that is not today (today is ui/dailyreward_receive.png)."""
    s = Svg(130, 160)
    s.add(el("rect", x=4.0, y=4.0, width=122.0, height=152.0, rx=20.0, fill=s.linear([(0, "#e6f4ff"), (1, "#8ec8ff")]),
             stroke="#4a8ae0", stroke_width=5.0),
          el("rect", x=14.0, y=12.0, width=102.0, height=30.0, rx=12.0, fill="#ffffff", opacity=0.4))
    return s


def tick():
    """Marks a day whose reward was taken."""
    s = Svg(70, 70)
    mark = "M10 38 L28 56 L60 14"
    s.add(el("circle", cx=35.0, cy=35.0, r=31.0, fill="#ffffff", opacity=0.85, stroke=INK, stroke_width=3.0),
          el("path", d=mark, fill="none", stroke=INK, stroke_width=14.0, stroke_linecap="round",
             stroke_linejoin="round"),
          el("path", d=mark, fill="none", stroke="#3ad05a", stroke_width=8.0, stroke_linecap="round",
             stroke_linejoin="round"))
    return s


def text_box():
    """The white box behind a text field of 350 x 53 (the redemption code entry)."""
    s = Svg(380, 76)
    s.add(el("rect", x=3.0, y=3.0, width=374.0, height=70.0, rx=18.0, fill="#ffffff", stroke="#ff7ab8",
             stroke_width=5.0),
          el("rect", x=10.0, y=9.0, width=360.0, height=12.0, rx=6.0, fill="#000000", opacity=0.06))
    return s


def pictures():
    out = [("ui/btn_%s.png" % name, button(text, 200, 84, top, bottom)) for name, text, top, bottom in BUTTONS]
    return out + [("ui/dialog_frame.png", frame()), ("ui/share_bubble.png", share_bubble()),
                  ("ui/dailyreward_day.png", day_tile()), ("ui/dailyreward_got.png", tick()),
                  ("ui/text_bg.png", text_box())]
