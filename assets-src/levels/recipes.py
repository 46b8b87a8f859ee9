"""Recipes of the level tables: one per chapter of six levels, and one per bonus level.

generate.py turns them into the CSV tables. Within a chapter each value given as a
pair (first, last) grows evenly from the chapter's first level to its last.

Keys of a chapter recipe:
  seconds        play time aimed at (scrolling only; a boss battle comes on top)
  speed          role speed of ordinary rows (points per frame; 3 x speed distance per second)
  kinds          enemy kinds that may appear; a kind joins at the level given in INTRODUCED
  hp             hit points per enemy kind
  drift          extra downward speed of enemies (min, max)
  per_row        enemies in an ordinary enemy row (min, max)
  barriers       barrier codes the chapter uses
  waves          pattern name -> weight; a pattern joins at the level given in PATTERN_FROM
  gap            distance between two waves (min, max)
  items          power-ups placed once each, in this order, spread over the level
  light_rows     share of the hit points of the enemies of line and vee waves, of the rows
                 of three of stagger waves, of a pincer's first pair, of a column but its
                 first and of the barrier row of mixed waves (default 1): the rows that carry
                 most enemies, so most of the kills and the stars, and the row that must be
                 shot through
  shield         chapter position (0-5) -> [(share of the level's length, hit points)]: shield
                 lines, enemies in all five lanes that the role cannot fly round and must shoot
                 through, after an empty stretch (what came before has left the screen): the
                 chapter's upgrade check. Each sits before the level's first shell and rush (a
                 shell takes the contact, a rush makes the role immune), after the chapter's
                 last map coin reward, and its hit points are the least that the role of the
                 chapter before cannot break in time. A line asks for the role's level (the
                 pet's hardly counts), so chapters 4-7 have none: a player who levels pets
                 first has no more role there than the chapter before gave (docs/balance.md)

Codes: barriers 0-5, 25, 26; small coin 6, big coin 7, diamond 8; magnet 9, power 10,
rush 11, shell 12; enemies 13-17 and 27-30; rush enemy 18; bosses 19-24 and 31-33.
"""

# Level at which an enemy kind first appears: one or two new kinds per chapter.
INTRODUCED = {13: 1, 14: 3, 15: 7, 16: 13, 17: 19, 27: 25, 28: 31, 29: 37, 30: 40}

# Level from which a wave pattern may be drawn.
PATTERN_FROM = {"gate": 2, "slalom": 10, "mixed": 14, "pincer": 20, "wall_run": 26}

CHAPTERS = [
    {  # 1, levels 1-6: first flight over the meadow. Slow, weak enemies, many coins.
        "seconds": (62, 72), "speed": (6, 7), "kinds": [13, 14],
        "hp": {13: (10, 16), 14: (16, 24)}, "drift": (0, 0), "per_row": (1, 2),
        "barriers": [0, 1], "gap": (30, 36), "items": [10, 9],
        "waves": {"line": 4, "vee": 2, "coin_trail": 3, "gate": 1},
    },
    {  # 2, levels 7-12: the third kind; rush enemies from level 9.
        "seconds": (72, 84), "speed": (7, 8), "kinds": [13, 14, 15],
        "shield": {4: [(0.45, 135)]},
        "hp": {13: (29, 40), 14: (40, 56), 15: (53, 75)}, "drift": (0, 1), "light_rows": 0.24, "per_row": (1, 3),
        "barriers": [0, 1, 2], "gap": (22, 28), "items": [10, 9, 12],
        "waves": {"line": 4, "vee": 2, "stagger": 2, "coin_trail": 2, "gate": 2, "rush": 1, "slalom": 1},
    },
    {  # 3, levels 13-18: heavier kind 16; enemies share rows with barriers.
        "seconds": (82, 92), "speed": (8, 9), "kinds": [14, 15, 16],
        "shield": {4: [(0.26, 210)]},
        "hp": {14: (56, 74), 15: (74, 103), 16: (94, 131)}, "drift": (1, 2), "light_rows": 0.2, "per_row": (1, 3),
        "barriers": [1, 2, 3], "gap": (20, 26), "items": [10, 12, 9, 11],
        "waves": {"line": 4, "vee": 2, "stagger": 2, "column": 1, "coin_trail": 2, "gate": 2,
                  "rush": 1, "slalom": 1, "mixed": 1},
    },
    {  # 4, levels 19-24: kind 17; pincers close in from both sides.
        "seconds": (88, 98), "speed": (9, 10), "kinds": [15, 16, 17],
        "hp": {15: (88, 109), 16: (101, 125), 17: (120, 151)}, "drift": (1, 3), "light_rows": 0.2, "per_row": (2, 3),
        "barriers": [2, 3, 4], "gap": (26, 32), "items": [10, 12, 9, 11],
        "waves": {"line": 4, "vee": 2, "stagger": 2, "column": 2, "coin_trail": 4, "diamond_gate": 1, "gate": 2,
                  "rush": 2, "slalom": 1, "mixed": 2, "pincer": 1},
    },
    {  # 5, levels 25-30: the first new-world kind 27; fast runs between barrier walls.
        "seconds": (94, 104), "speed": (10, 11), "kinds": [16, 17, 27],
        "hp": {16: (130, 176), 17: (150, 206), 27: (170, 239)}, "drift": (2, 3), "light_rows": 0.19, "per_row": (2, 3),
        "barriers": [3, 4, 5], "gap": (28, 34), "items": [10, 12, 11, 9, 10],
        "waves": {"line": 4, "vee": 2, "stagger": 2, "column": 2, "coin_trail": 4, "diamond_gate": 1, "gate": 2,
                  "rush": 2, "slalom": 2, "mixed": 2, "pincer": 1, "wall_run": 1},
    },
    {  # 6, levels 31-36: the second map; kind 28 and the new barriers 7 and 8.
        "seconds": (100, 110), "speed": (11, 12), "kinds": [17, 27, 28],
        "hp": {17: (150, 194), 27: (172, 224), 28: (194, 254)}, "drift": (2, 4), "light_rows": 0.16, "per_row": (2, 3),
        "barriers": [4, 5, 25], "gap": (30, 36), "items": [10, 12, 11, 9, 10],
        "waves": {"line": 4, "vee": 2, "stagger": 2, "column": 2, "coin_trail": 4, "diamond_gate": 1, "gate": 2,
                  "rush": 2, "slalom": 2, "mixed": 3, "pincer": 2, "wall_run": 1},
    },
    {  # 7, levels 37-42: the last two kinds 29 and 30; dense rows at top speed.
        "seconds": (106, 116), "speed": (12, 13), "kinds": [27, 28, 29, 30],
        "hp": {27: (195, 221), 28: (208, 240), 29: (214, 260), 30: (234, 280)}, "drift": (3, 4),
        "light_rows": 0.23, "per_row": (2, 3), "barriers": [5, 25, 26], "gap": (32, 38), "items": [10, 12, 11, 9, 10, 12],
        "waves": {"line": 4, "vee": 2, "stagger": 2, "column": 2, "coin_trail": 4, "diamond_gate": 1, "gate": 2,
                  "rush": 3, "slalom": 2, "mixed": 3, "pincer": 2, "wall_run": 2},
    },
]

# Boss of each level that ends in a battle: (kind, hit points). Every sixth level, and two
# bonus levels, so that each of the nine bosses has a level; 33, the changing boss, is last.
# The hit points follow how long a player can last against each boss's script, not its
# place: bosses 31-33 shoot far denser volleys than 19-24, so they need fewer hit points
# to take a few attempts at the role and pet levels players reach there (docs/balance.md).
BOSSES = {
    6: (19, 1200), 12: (20, 4000), 18: (21, 7000), 24: (22, 11000), 30: (23, 14000),
    45: (24, 8000), 36: (31, 9000), 46: (32, 10000), 42: (33, 7500),
}

# Bonus levels: a chapter recipe to borrow enemies from, with changes. "no_shooting" levels
# (44, 47) are flown without a shot: their enemies are dodged, or smashed with rush and shell.
BONUS = {
    43: {  # coin rain over the first map: rows of coins and diamonds, a few weak enemies.
        "like": 2, "seconds": 64, "speed": 9, "per_row": (1, 2),
        "items": [9, 10, 9], "waves": {"coin_rain": 5, "coin_trail": 3, "line": 1, "diamond_gate": 2},
    },
    44: {  # nobody shoots: weave through barriers and rush enemies, collect the coins.
        "like": 3, "seconds": 70, "speed": 8, "per_row": (1, 2), "no_shooting": True,
        "items": [12, 11, 12, 11, 9], "waves": {"slalom": 4, "coin_trail": 3, "rush": 2, "line": 2},
    },
    45: {  # the first map's hardest run, ending with boss 6.
        "like": 5, "seconds": 84, "speed": 11,
        "waves": {"line": 3, "vee": 2, "stagger": 2, "coin_rain": 2, "mixed": 2, "pincer": 1, "rush": 1},
    },
    46: {  # the second map's treasure run in the night sky, ending with boss 8.
        "like": 6, "seconds": 90, "speed": 12,
        "waves": {"coin_rain": 3, "diamond_gate": 2, "line": 3, "vee": 2, "mixed": 2, "pincer": 1},
    },
    47: {  # nobody shoots, at full speed: a diamond gauntlet.
        "like": 7, "seconds": 72, "speed": 12, "per_row": (1, 2), "no_shooting": True,
        "items": [12, 11, 12, 11, 12], "waves": {"slalom": 3, "diamond_gate": 3, "rush": 3, "wall_run": 2, "line": 2},
    },
}
