"""Pictures of the pre-game screen and the role screen, and the level-up effect they share."""

import effects
import items
import pets
import roles
from parts import INK, gloss, poly, shape, el, g
from svg import Svg, star_points
from ui import button, label, word

ROLE_NAMES = ["Lady", "Princess", "Queen", "Sweet"]
SKILLS = ["Quick shots", "Piercing beam", "Second life", "Long power-ups"]
INFOS = [["Brave and bright,", "she never gives up."], ["Her beam cuts", "through any crowd."],
         ["Falls once, rises", "again: a free relive."], ["Every power-up", "lasts half", "as long again."]]
PET_STEMS = ["petIce_", "petBomb_", "petPower_", "petLight_", "petCandy_"]


def slot(inner=None):
    """A round pet slot (72 x 72) holding a pet, or a plus for an empty one."""
    s = Svg(72, 72, view=(0, 0, 80, 80))
    s.add(el("circle", cx=40.0, cy=40.0, r=37.0, fill=s.radial([(0, "#ffffff"), (1, "#ffd6ea")]), stroke="#ff7ab8",
             stroke_width=4.0))
    if inner is None:
        plus = "M34 20 H46 V34 H60 V46 H46 V60 H34 V46 H20 V34 H34 Z"
        s.add(shape(plus, "#ffffff", 3.0, stroke="#ff7ab8"))
    else:
        s.add(g(inner.body, transform="translate(8 8) scale(0.8)"))
        s.defs += inner.defs
    return s


def role_head(kind):
    """A role's face in a round frame: the pre-game screen's role button."""
    s = Svg(120, 120)
    s.add(el("circle", cx=60.0, cy=60.0, r=56.0, fill=s.radial([(0, "#fff6fb"), (1, "#ffb6da")]), stroke=INK,
             stroke_width=4.0))
    inner = roles.role(kind, 0)
    clip = s.uid("c")
    s.defs += inner.defs + [el("clipPath", el("circle", cx=60.0, cy=60.0, r=54.0), id=clip)]
    s.add(g([g(inner.body, transform="translate(-40 -4) scale(1.55)")], clip_path="url(#%s)" % clip))
    s.add(el("circle", cx=60.0, cy=60.0, r=56.0, fill="none", stroke="#ffffff", stroke_width=3.0, opacity=0.7))
    return s


def role_picture(kind, locked=False):
    """The large picture of a browsed role; the locked one is a dark silhouette with a padlock."""
    s = Svg(220, 256, view=(0, -6, 120, 140))
    inner = roles.role(kind, 1)
    s.defs += inner.defs
    if not locked:
        s.add(inner.body)
        return s
    s.add(g(inner.body, filter=s.tint_filter("#4a3a5a", 0.9)))
    s.add(el("rect", x=46.0, y=62.0, width=28.0, height=24.0, rx=5.0, fill="#ffd23a", stroke=INK, stroke_width=2.5),
          el("path", d="M51 62 V55 Q60 44 69 55 V62", fill="none", stroke=INK, stroke_width=3.0))
    return s


def bubble(text, colour):
    s = Svg(120, 76)
    s.add(shape("M30 56 L16 74 L52 58 Z", "#ffffff", 3.5),
          el("rect", x=3.0, y=3.0, width=114.0, height=56.0, rx=26.0, fill="#ffffff", stroke=INK, stroke_width=3.5),
          label(60, 42, text, 26, colour, INK, 3))
    return s


def coin_icon():
    s = Svg(44, 44, view=(0, 0, 40, 40))
    inner = items.coin(0, True)
    s.defs += inner.defs
    s.add(inner.body)
    return s


def text_line(lines, width, height, size, fill="#6a2a8a"):
    s = Svg(width, height)
    step = height / len(lines)
    for i, line in enumerate(lines):
        s.add(label(width / 2, step * i + step * 0.7, line, size, fill, "#ffffff", 4))
    return s


def arrow(left):
    s = Svg(70, 90)
    d = "M52 8 L12 45 L52 82 Z" if left else "M18 8 L58 45 L18 82 Z"
    s.add(shape(d, s.linear([(0, "#ffe07a"), (1, "#f08a1a")]), 4.0), gloss(36 if left else 34, 30, 8, 3, 0.5))
    return s


def fight_mark():
    """Marks the role that flies now."""
    s = Svg(110, 110)
    s.add(poly(star_points(55, 57, 50, 24, 5), s.radial([(0, "#fffbe0"), (1, "#ff9a2a")]), 4.0),
          label(55, 66, "ON", 24, "#ffffff", INK, 4))
    return s


def bar(back):
    s = Svg(240, 28)
    if back:
        s.add(el("rect", x=2.0, y=2.0, width=236.0, height=24.0, rx=12.0, fill="#000000", opacity=0.3,
                 stroke="#ffffff", stroke_width=3.0))
    else:
        s.add(el("rect", x=0.0, y=0.0, width=240.0, height=28.0, rx=12.0,
                 fill=s.linear([(0, "#ff9ac8"), (1, "#ff3a8a")], 0, 0, 1, 0)),
              el("rect", x=8.0, y=4.0, width=224.0, height=7.0, rx=3.5, fill="#ffffff", opacity=0.4))
    return s


def count_back():
    s = Svg(44, 44)
    s.add(el("circle", cx=22.0, cy=22.0, r=19.0, fill="#ff5a8a", stroke="#ffffff", stroke_width=3.0))
    return s


def pictures():
    out = []
    for n, kind in enumerate(roles.LOOKS):
        out += [("ui/role_head%d.png" % (n + 1), role_head(kind)), ("ui/role_%d.png" % (n + 1), role_picture(kind)),
                ("text/text_rolename%d.png" % (n + 1), word(ROLE_NAMES[n], 220, 64, 40, "#fff6a0", "#ff8ac0", baseline=0.66)),
                ("text/text_role%dskill.png" % (n + 1), text_line([SKILLS[n]], 260, 44, 26)),
                ("text/text_role%dinfo.png" % (n + 1), text_line(INFOS[n], 300, 96, 24))]
    out += [("ui/role_4_dis.png", role_picture("sweet", locked=True)),
            ("text/text_role4unlock.png", text_line(["Opens after", "level 30"], 220, 84, 28, "#e0485e"))]
    out += [("ui/item_pet%d.png" % (n + 1), slot(pets.pet(stem, 0))) for n, stem in enumerate(PET_STEMS)]
    out += [("ui/pet_add.png", slot()), ("ui/bubble_upgrade.png", bubble("UP!", "#ff8a1a")),
            ("ui/bubble_fight.png", bubble("Fight!", "#e0485e")),
            ("ui/coin_icon.png", coin_icon()), ("ui/arrow_left.png", arrow(True)), ("ui/arrow_right.png", arrow(False)),
            ("ui/role_fight.png", fight_mark()), ("ui/attack_bar.png", bar(False)),
            ("ui/attack_bar_back.png", bar(True)), ("ui/tool_count_back.png", count_back()),
            ("ui/roleui_buy.png", button("Unlock", 200, 84, "#ffe07a", "#f08a1a")),
            ("ui/roleui_upgrade.png", button("Level up", 200, 84, "#8ef07a", "#2ab84a")),
            ("ui/btn_levelmax.png", button("Max level", 200, 84, "#c8b0ff", "#7a4ae0")),
            ("ui/btn_role_upgrade.png", button("Up", 120, 64, "#8ef07a", "#2ab84a")),
            ("ui/btn_start.png", button("Start!", 300, 110, "#ffb0d8", "#ff3a8a")),
            ("ui/btn_fly.png", button("Fly her", 240, 90, "#ffb0d8", "#ff3a8a"))]
    return out


# The level-up effect: a burst of rays, a ring and the words, gone again after two seconds.

def levelup_frames():
    ring = Svg(300, 300)
    ring.add(el("circle", cx=150.0, cy=150.0, r=130.0, fill="none", stroke="#fff6a0", stroke_width=18.0,
                opacity=0.9),
             el("circle", cx=150.0, cy=150.0, r=130.0, fill="none", stroke="#ffffff", stroke_width=6.0))
    star = Svg(48, 48)
    star.add(poly(star_points(24, 25, 22, 9, 5), star.radial([(0, "#ffffff"), (1, "#ffd23a")]), 2.5))
    return [("levelup_rays.png", effects.shine(360, "#fff0a0", 14)), ("levelup_ring.png", ring),
            ("levelup_word.png", word("LEVEL UP!", 420, 120, 72, "#fff6a0", "#ff9a2a")),
            ("levelup_star.png", star)]


def _hidden(name, frame, z=0):
    return {"name": name, "z": z, "displays": [{"frame": frame}], "opacity": 0}


def _track(bone, keys):
    return {"bone": bone, "keys": keys}


def levelup_armature():
    """The ExportJson document: every bone rests invisible and ends the movement invisible."""
    stars = [("star%d" % i, (dx, dy)) for i, (dx, dy) in enumerate([(-170, 60), (170, 40), (-120, -110),
                                                                    (130, -120), (0, 160)])]
    bones = [_hidden("rays", "levelup_rays.png", -1), _hidden("ring", "levelup_ring.png"),
             _hidden("word", "levelup_word.png", 2)] + [_hidden(n, "levelup_star.png", 1) for n, _ in stars]
    tracks = [
        _track("rays", [{"frame": 0, "scale": [0.3, 0.3], "rotation": 0, "opacity": 0},
                        {"frame": 12, "scale": [1.1, 1.1], "opacity": 230},
                        {"frame": 90, "rotation": 90, "opacity": 200},
                        {"frame": 120, "scale": [1.3, 1.3], "rotation": 120, "opacity": 0}]),
        _track("ring", [{"frame": 0, "scale": [0.2, 0.2], "opacity": 255, "tween": "exponentialOut"},
                        {"frame": 40, "scale": [1.4, 1.4], "opacity": 0},
                        {"frame": 120, "opacity": 0}]),
        _track("word", [{"frame": 0, "scale": [0.1, 0.1], "opacity": 0, "tween": "backOut"},
                        {"frame": 18, "scale": [1, 1], "opacity": 255},
                        {"frame": 96, "position": [0, 20], "opacity": 255},
                        {"frame": 120, "position": [0, 60], "opacity": 0}]),
    ]
    for i, (name, (dx, dy)) in enumerate(stars):
        start = 6 + i * 4
        tracks.append(_track(name, [{"frame": 0, "opacity": 0},
                                    {"frame": start, "scale": [0.2, 0.2], "opacity": 255, "tween": "sineOut"},
                                    {"frame": start + 50, "position": [dx, dy], "scale": [1, 1],
                                     "rotation": 180, "opacity": 255},
                                    {"frame": 120, "position": [dx * 1.2, dy * 1.2 - 30], "opacity": 0}]))
    return {"sheets": [{"file": "levelup.plist"}],
            "armatures": [{"name": "levelup", "bones": bones,
                           "movements": [{"name": "boom", "duration": 120, "tracks": tracks}]}]}
