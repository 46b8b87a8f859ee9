"""The armature scripts of the splash and the two story films. Frames are movement frames:
the splash plays at speed 0.5 and the films at 0.4, so 24 film frames make a second. The
scene starts (407, 889, 1335 in the opening film; 560, 1410 in the second) are where a touch
skips to, so each scene's keys stay inside its own frames."""

from armature_xml import Armature, document

OFF_LEFT, OFF_TOP = -520, 720


def preload():
    after = Armature("scene_pre_after")
    after.bone("sky", ["pre_sky.png"])
    after.movement("wait", 240, loop=True, tween="sineInOut").key("sky", 0, position=(0, 0)) \
        .key("sky", 120, position=(0, -14)).key("sky", 240, position=(0, 0))

    main = Armature("scene_pre_main")
    main.bone("clouds", ["pre_clouds.png"])
    main.bone("logo", ["pre_logo.png"], position=(0, 40))
    wait = main.movement("wait", 180, loop=True, tween="sineInOut")
    wait.key("logo", 0, position=(0, 40)).key("logo", 90, position=(0, 54)).key("logo", 180, position=(0, 40))
    wait.key("clouds", 0, scale=1).key("clouds", 90, scale=1.02).key("clouds", 180, scale=1)

    cover = Armature("scene_pre_bc")
    cover.bone("veil", ["pre_white.png"], scale=(20, 30))
    spots = [(-170, 150), (160, 190), (-120, -90), (190, -40)]
    for n, (x, y) in enumerate(spots):
        cover.bone("twinkle%d" % n, ["pre_twinkle.png"], position=(x, y), opacity=0)
    appear = cover.movement("appear", 70, tween="sineOut")
    appear.key("veil", 0, opacity=255).key("veil", 44, opacity=0)
    for n in range(len(spots)):
        start = 16 + n * 8
        appear.key("twinkle%d" % n, start, opacity=0, scale=0.2) \
            .key("twinkle%d" % n, start + 12, opacity=255, scale=1.2, rotation=45) \
            .key("twinkle%d" % n, start + 24, opacity=0, scale=0.2, rotation=90)
    cover.movement("vanish", 40, tween="sineIn").key("veil", 0, opacity=0).key("veil", 40, opacity=255)
    return document([after, main, cover])


def _cast(film, p, stars):
    """The bones both films share; `stars` gives each star's rest position."""
    film.bone("sky", [p + "sky.png"], z=-10)
    film.bone("castle", [p + "castle.png"], position=(0, -170))
    for n, (x, y) in enumerate(stars):
        film.bone("star%d" % n, [p + "star.png"], position=(x, y), scale=0.7)
    film.bone("storm", [p + "storm.png"], position=(0, OFF_TOP), z=5)
    film.bone("girl", [p + "girl.png", p + "girl_cry.png"], position=(OFF_LEFT, 60), z=8)
    film.bone("ice", [p + "pet_ice.png"], position=(OFF_LEFT, 0), z=7)
    film.bone("candy", [p + "pet_candy.png"], position=(OFF_LEFT, 0), z=7)


def _caption(movement, bone, shown, hidden=None):
    """Fades a caption in from `shown`, out until `hidden` (None: it stays to the end)."""
    movement.key(bone, shown, opacity=0, scale=0.9).key(bone, shown + 24, opacity=255, scale=1)
    if hidden is not None:
        movement.key(bone, hidden - 24, opacity=255).key(bone, hidden, opacity=0)


def _bob(movement, bone, first, last, x, y, lift=14, period=60):
    for n, frame in enumerate(range(first, last + 1, period // 2)):
        movement.key(bone, frame, position=(x, y + (lift if n % 2 else 0)), tween="sineInOut")


def opening():
    film = Armature("film")
    stars = [(-200, 150), (-90, 260), (40, 200), (170, 280), (230, 130)]
    _cast(film, "film_", stars)
    film.bone("ghost1", ["film_ghost.png"], position=(-420, 300), z=6)
    film.bone("ghost2", ["film_ghost.png"], position=(420, 300), z=6)
    for n in range(4):
        film.bone("text%d" % n, ["film_text%d.png" % (n + 1)], position=(0, -360), z=20, opacity=0)
    m = film.movement("film", 1560, tween="sineInOut")

    # Scene 1: a bright kingdom, the stars twinkle, Lady flies in.
    _caption(m, "text0", 20, 400)
    for n, (x, y) in enumerate(stars):
        for k, frame in enumerate(range(n * 10, 400, 50)):
            m.key("star%d" % n, frame, position=(x, y), scale=0.7 if k % 2 else 0.85)
    m.key("girl", 40, position=(OFF_LEFT, 60)).key("girl", 160, position=(-140, 20), tween="sineOut")
    _bob(m, "girl", 190, 400, -140, 20)

    # Scene 2: the storm rolls in, the sky darkens and the stars are swallowed.
    _caption(m, "text1", 420, 880)
    m.key("sky", 407, color=(255, 255, 255)).key("sky", 520, color=(130, 120, 170)) \
        .key("sky", 889, color=(130, 120, 170))
    m.key("storm", 407, position=(0, OFF_TOP)).key("storm", 520, position=(0, 260), tween="backOut")
    _bob(m, "storm", 540, 880, 0, 260, 10, 80)
    for n, (x, y) in enumerate(stars):
        start = 560 + n * 20
        m.key("star%d" % n, start, position=(x, y), scale=0.7, rotation=0, tween="sineIn") \
            .key("star%d" % n, start + 60, position=(0, 270), scale=0, rotation=360)
    for bone, x in (("ghost1", -420), ("ghost2", 420)):
        m.key(bone, 560, position=(x, 300)).key(bone, 640, position=(x * 0.55, 180), tween="backOut")
        _bob(m, bone, 660, 880, x * 0.55, 180, 18)
    m.key("girl", 407, position=(-140, 20), display=0).key("girl", 660, display=1) \
        .key("girl", 700, position=(-180, -10))

    # Scene 3: the pets come to Lady; together they make up their minds.
    _caption(m, "text2", 910, 1320)
    m.key("girl", 889, position=(-180, -10), display=1).key("girl", 930, display=0, scale=1) \
        .key("girl", 1040, position=(0, -20), tween="sineOut").key("girl", 1100, scale=1.15) \
        .key("girl", 1160, scale=1)
    for bone, side in (("ice", -1), ("candy", 1)):
        m.key(bone, 889, position=(side * 520, -60)).key(bone, 1040, position=(side * 120, -70), tween="backOut")
        _bob(m, bone, 1060, 1320, side * 120, -70, 10, 40)

    # Scene 4: off they fly to fetch the stars back.
    _caption(m, "text3", 1345)
    m.key("sky", 1335, color=(130, 120, 170)).key("sky", 1460, color=(255, 235, 245))
    m.key("girl", 1335, position=(0, -20), scale=1).key("girl", 1400, position=(0, -60), tween="exponentialIn") \
        .key("girl", 1500, position=(0, 760), scale=0.6)
    for bone, side in (("ice", -1), ("candy", 1)):
        m.key(bone, 1335, position=(side * 120, -70)).key(bone, 1410, position=(side * 120, -100),
                                                            tween="exponentialIn") \
            .key(bone, 1520, position=(side * 60, 740))
    return document([film])


def second_map():
    film = Armature("film")
    stars = [(-230, 40), (-120, 120), (0, 160), (120, 120), (230, 40)]
    _cast(film, "film2_", stars)
    film.bone("sea", ["film2_sea.png"], position=(0, -700), z=2)
    film.bone("isles", ["film2_isles.png"], position=(0, -640), z=1)
    for n in range(3):
        film.bone("text%d" % n, ["film2_text%d.png" % (n + 1)], position=(0, -360), z=20, opacity=0)
    m = film.movement("film", 1700, tween="sineInOut")

    # Scene 1: the stars come home to the castle; Lady and the pets celebrate.
    _caption(m, "text0", 20, 550)
    for n, (x, y) in enumerate(stars):
        start = 30 + n * 24
        m.key("star%d" % n, start, position=(x * 0.3, 620), scale=0.3, rotation=0, tween="backOut") \
            .key("star%d" % n, start + 80, position=(x, y), scale=0.8, rotation=360)
    m.key("girl", 0, position=(OFF_LEFT, 280)).key("girl", 150, position=(-150, 260), tween="sineOut")
    _bob(m, "girl", 170, 550, -150, 260, 20, 40)
    for bone, x in (("ice", 60), ("candy", 190)):
        m.key(bone, 60, position=(OFF_LEFT, 300)).key(bone, 200, position=(x, 300), tween="sineOut")
        _bob(m, bone, 220, 550, x, 300, 16, 40)

    # Scene 2: the storm escapes over the sea towards the far lands. The castle sinks away and
    # the sea and the isles rise before the caption is in, so that no edge of theirs creeps up
    # behind the caption box, seen only as a strip under and beside it.
    _caption(m, "text1", 640, 1400)
    m.key("storm", 560, position=(-60, OFF_TOP), scale=1).key("storm", 700, position=(-60, 330)) \
        .key("storm", 1000, position=(280, 60), scale=0.35, tween="sineIn").key("storm", 1200, position=(340, 0),
                                                                                 scale=0.15)
    m.key("castle", 560, position=(0, -170)).key("castle", 640, position=(0, -900))
    for n, (x, y) in enumerate(stars):
        m.key("star%d" % n, 560, position=(x, y)).key("star%d" % n, 640, position=(x, y - 730))
    m.key("sea", 560, position=(0, -700)).key("sea", 640, position=(0, -320), tween="sineOut")
    m.key("isles", 580, position=(0, -640)).key("isles", 660, position=(140, -80), tween="sineOut")
    m.key("sky", 560, color=(255, 255, 255)).key("sky", 900, color=(255, 210, 200))
    m.key("girl", 560, position=(-150, 260)).key("girl", 800, position=(-170, 40))
    _bob(m, "girl", 830, 1400, -170, 40, 14, 60)
    for bone, x, below in (("ice", 60, -280), ("candy", 190, -60)):
        m.key(bone, 560, position=(x, 300)).key(bone, 800, position=(below, 0))
        _bob(m, bone, 830, 1400, below, 0, 10, 40)

    # Scene 3: Lady and the pets fly off over the sea.
    _caption(m, "text2", 1420)
    m.key("girl", 1410, position=(-170, 40), scale=1).key("girl", 1650, position=(150, -60), scale=0.25,
                                                            tween="sineIn")
    for bone, x in (("ice", -280), ("candy", -60)):
        m.key(bone, 1410, position=(x, 0), scale=1).key(bone, 1660, position=(170, -70), scale=0.2, tween="sineIn")
    return document([film])


def files():
    """(path in assets, text) of every armature file."""
    return [("film/Preload.xml", preload()), ("film/film.xml", opening()), ("film2/film2.xml", second_map())]
