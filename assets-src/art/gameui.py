"""Controls of the level run's layout: pause, the two item buttons and the distance bar."""

from items import icon
from parts import INK, gloss, sparkle, el, g
from svg import Svg


def round_button(inner, top, bottom, size=96):
    """A round glossy button with `inner` drawn in a 100-unit box."""
    s = Svg(size, size, view=(0, 0, 100, 100))
    s.add(el("circle", cx=50.0, cy=53.0, r=45.0, fill="#000000", opacity=0.2),
          el("circle", cx=50.0, cy=50.0, r=45.0, fill=s.linear([(0, top), (1, bottom)]), stroke=INK,
             stroke_width=3.5),
          inner, gloss(34, 24, 16, 6, 0.5))
    return s


def pause_button():
    bars = g([el("rect", x=33.0, y=28.0, width=12.0, height=44.0, rx=4.0, fill="#ffffff", stroke=INK,
                 stroke_width=3.0),
              el("rect", x=55.0, y=28.0, width=12.0, height=44.0, rx=4.0, fill="#ffffff", stroke=INK,
                 stroke_width=3.0)])
    return round_button(bars, "#c8b0ff", "#7a4ae0", 80)


def boom_button():
    bomb = g([el("circle", cx=46.0, cy=56.0, r=24.0, fill="#3a3448", stroke=INK, stroke_width=3.0),
              el("path", d="M60 38 Q66 26 74 24", fill="none", stroke="#b06a08", stroke_width=4.0,
                 stroke_linecap="round"),
              sparkle(76, 22, 9, "#ffd23a"), gloss(38, 46, 7, 3, 0.6)])
    return round_button(bomb, "#ffb0b8", "#e0485e", 112)


def distance_bar():
    s = Svg(280, 22)
    s.add(el("rect", x=2.0, y=3.0, width=276.0, height=16.0, rx=8.0, fill="#000000", opacity=0.35, stroke="#ffffff",
             stroke_width=2.5),
          el("rect", x=6.0, y=7.0, width=268.0, height=8.0, rx=4.0,
             fill=s.linear([(0, "#fff6a0"), (1, "#ff9a2a")], 0, 0, 1, 0), opacity=0.8))
    return s


def distance_head():
    s = Svg(40, 40, view=(0, 0, 100, 100))
    s.add(el("circle", cx=50.0, cy=50.0, r=40.0, fill=s.radial([(0, "#ffffff"), (0.6, "#ffb0d8"), (1, "#ff5aa8")]),
             stroke=INK, stroke_width=6.0),
          sparkle(50, 50, 22, "#ffffff"))
    return s


def pictures():
    return [("ui/btn_pause.png", pause_button()), ("ui/btn_boom.png", boom_button()),
            ("ui/btn_invincible.png", icon("invincible", 112)),
            ("ui/distance_bar.png", distance_bar()), ("ui/distance_head.png", distance_head())]
