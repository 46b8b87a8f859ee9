#!/usr/bin/env python3
"""Writes the 47 level tables from recipes.py.

    python3 assets-src/levels/generate.py

Tables of levels 1-30 and 43-45 go to assets/config/, those of the second map
(31-42, 46, 47) to pack/config/, each named by its stem in content/LevelTables.h.
The output depends on the recipes only: running it twice writes the same bytes.
"""

import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folder clean
import recipes  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
EMPTY = 40
SMALL_COIN, BIG_COIN, DIAMOND = 6, 7, 8
RUSH_ENEMY = 18
FIRST_ROW = 20  # distance of the first row; the role flies at speed 5 until then
BOSS_LANE = 2
LANES = 5
# Empty distance before a shield line: what came before has left the screen, so the line
# alone decides whether the role gets through.
SHIELD_CLEAR = 40


class Random:
    """xorshift32: the same numbers on every Python."""

    def __init__(self, seed):
        self.state = (seed * 2654435761) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def between(self, low, high):
        return low + self.next() % (high - low + 1)

    def pick(self, items):
        return items[self.next() % len(items)]

    def lanes(self, count):
        """`count` distinct lanes in lane order."""
        lanes = list(range(LANES))
        chosen = [lanes.pop(self.next() % len(lanes)) for _ in range(count)]
        return sorted(chosen)

    def weighted(self, weights):
        names = sorted(weights)
        roll = self.next() % sum(weights[n] for n in names)
        for name in names:
            roll -= weights[name]
            if roll < 0:
                return name
        raise AssertionError("weights")


def level_stems():
    """Level number -> file stem, read from the table the game uses."""
    header = (ROOT / "content" / "LevelTables.h").read_text()
    stems = {int(n): s for s, n in re.findall(r'"([0-9A-F]+)", // (\d+)', header)}
    assert sorted(stems) == list(range(1, 48)), "LevelTables.h: expected 47 stems"
    return stems


def grow(pair, t):
    """The value of a (first, last) pair at chapter position t (0 to 1)."""
    first, last = pair
    return first + (last - first) * t


class Level:
    """The settings of one level, drawn from its recipe."""

    def __init__(self, number, recipe, t, rng):
        self.number = number
        self.rng = rng
        self.seconds = recipe["seconds"] if isinstance(recipe["seconds"], int) else round(grow(recipe["seconds"], t))
        self.speed = recipe["speed"] if isinstance(recipe["speed"], int) else round(grow(recipe["speed"], t))
        self.kinds = [k for k in recipe["kinds"] if recipes.INTRODUCED[k] <= number or number > 42]
        self.hp = {k: grow(recipe["hp"][k], t) for k in self.kinds}
        self.light = recipe.get("light_rows", 1.0)
        self.drift = recipe["drift"]
        self.per_row = recipe["per_row"]
        self.barriers = recipe["barriers"]
        self.gap = recipe["gap"]
        self.items = recipe["items"]
        self.waves = {n: w for n, w in recipe["waves"].items() if recipes.PATTERN_FROM.get(n, 1) <= number}
        self.no_shooting = recipe.get("no_shooting", False)
        self.shield = recipe.get("shield", {}).get((number - 1) % 6, []) if number <= 42 else []

    def enemy(self, kind=None, share=1.0):
        """An enemy with `share` of its kind's hit points (give or take a tenth)."""
        kind = kind or self.rng.pick(self.kinds)
        hp = round(self.hp[kind] * share * self.rng.between(90, 110) / 100)
        # Enemies that nobody can shoot need no hit-point bar.
        bar = 1 if hp >= 20 and not self.no_shooting else 0
        return (kind, self.rng.between(*self.drift), hp, bar)

    def barrier(self):
        return self.rng.pick(self.barriers)


# Wave patterns: each returns rows of (distance offset, five lane cells); a cell is
# an object code or an enemy (kind, drift, hit points, bar).

def line(lv):
    count = lv.rng.between(*lv.per_row)
    kind = lv.rng.pick(lv.kinds)
    rows = []
    for offset in (0, 14):
        cells = [EMPTY] * LANES
        for lane in lv.rng.lanes(count):
            cells[lane] = lv.enemy(kind, lv.light)
        rows.append((offset, cells))
    return rows


def vee(lv):
    kind = lv.rng.pick(lv.kinds)
    shape = [[2], [1, 3], [0, 4]]
    rows = []
    for i, lanes in enumerate(shape):
        cells = [SMALL_COIN if i == 2 and lane == 2 else EMPTY for lane in range(LANES)]
        for lane in lanes:
            cells[lane] = lv.enemy(kind, lv.light)
        rows.append((i * 10, cells))
    return rows


def stagger(lv):
    rows = []
    for i in range(4):
        lanes = [0, 2, 4] if i % 2 == 0 else [1, 3]
        lanes = lanes[: lv.per_row[1]]
        cells = [EMPTY] * LANES
        # The rows of three are light: shot down, they give most of the wave's kills.
        share = lv.light if i % 2 == 0 else 1.0
        for lane in lanes:
            cells[lane] = lv.enemy(share=share)
        rows.append((i * 10, cells))
    return rows


def column(lv):
    lane = lv.rng.between(0, LANES - 1)
    side = lane + 1 if lane < LANES - 1 else lane - 1
    kind = lv.rng.pick(lv.kinds)
    rows = []
    for i in range(4):
        cells = [EMPTY] * LANES
        # Only the first is heavy: once it is shot through, the rest of the column falls.
        cells[lane] = lv.enemy(kind, 1.0 if i == 0 else lv.light)
        cells[side] = SMALL_COIN
        rows.append((i * 8, cells))
    return rows


def shield_line(lv, hp):
    """Enemies of `hp` hit points (give or take 5 %) in all five lanes: no way round, the role
    must shoot one down."""
    kind = lv.rng.pick(lv.kinds)
    cells = [(kind, lv.drift[0], round(hp * lv.rng.between(95, 105) / 100), 1) for _ in range(LANES)]
    return [(0, cells)]


def coin_trail(lv):
    lane = lv.rng.between(0, LANES - 1)
    rows = []
    length = lv.rng.between(6, 8)
    for i in range(length):
        cells = [EMPTY] * LANES
        cells[lane] = BIG_COIN if i == length - 1 else SMALL_COIN
        rows.append((i * 6, cells))
        lane = min(LANES - 1, max(0, lane + lv.rng.pick([-1, 0, 1])))
    return rows


def coin_rain(lv):
    rows = []
    diamond_row = lv.rng.between(0, 3)
    for i in range(4):
        cells = [BIG_COIN if (lane + i) % 3 == 0 else SMALL_COIN for lane in range(LANES)]
        if i == diamond_row:
            cells[lv.rng.between(0, LANES - 1)] = DIAMOND
        rows.append((i * 8, cells))
    return rows


def gate(lv):
    gaps = lv.rng.lanes(2)
    cells = [lv.barrier() for _ in range(LANES)]
    cells[gaps[0]], cells[gaps[1]] = BIG_COIN, SMALL_COIN
    return [(0, cells)]


def diamond_gate(lv):
    lane = lv.rng.between(1, LANES - 2)
    cells = [lv.barrier() for _ in range(LANES)]
    cells[lane] = DIAMOND
    follow = [BIG_COIN] * LANES
    return [(0, cells), (12, follow)]


def rush(lv):
    lane = lv.rng.between(0, LANES - 1)
    cells = [EMPTY] * LANES
    cells[lane] = (RUSH_ENEMY, lv.rng.between(8, 12), 0, 0)
    far = 0 if lane >= 2 else LANES - 1
    cells[far] = BIG_COIN
    coins = [SMALL_COIN if abs(l - lane) > 1 else EMPTY for l in range(LANES)]
    return [(0, cells), (10, coins)]


def slalom(lv):
    rows = []
    for i in range(4):
        blocked = [0, 1] if i % 2 == 0 else [3, 4]
        cells = [lv.barrier() if lane in blocked else EMPTY for lane in range(LANES)]
        cells[4 if i % 2 == 0 else 0] = SMALL_COIN
        rows.append((i * 12, cells))
    return rows


def mixed(lv):
    lanes = lv.rng.lanes(4)
    cells = [EMPTY] * LANES
    for lane in lanes[:2]:
        cells[lane] = lv.barrier()
    for lane in lanes[2:]:
        cells[lane] = lv.enemy(share=lv.light)
    free = [lane for lane in range(LANES) if lane not in lanes]
    cells[free[0]] = BIG_COIN
    # The row after it leaves the coin's lane open: the role may have had no other way through.
    follow = [EMPTY] * LANES
    others = [lane for lane in range(LANES) if lane != free[0]]
    for _ in range(lv.per_row[0]):
        follow[others.pop(lv.rng.next() % len(others))] = lv.enemy()
    return [(0, cells), (12, follow)]


def pincer(lv):
    kind = lv.rng.pick(lv.kinds)
    rows = []
    for i, lanes in enumerate([[0, 4], [1, 3], [2]]):
        cells = [EMPTY] * LANES
        for lane in lanes:
            cells[lane] = lv.enemy(kind, lv.light if i == 0 else 1.0)
        rows.append((i * 8, cells))
    return rows


def wall_run(lv):
    rows = []
    gap = lv.rng.between(0, LANES - 1)
    for i in range(4):
        cells = [lv.barrier() for _ in range(LANES)]
        cells[gap] = BIG_COIN if i == 3 else SMALL_COIN
        rows.append((i * 14, cells))
        gap = min(LANES - 1, max(0, gap + lv.rng.pick([-1, 1])))
    return rows


PATTERNS = {f.__name__: f for f in (line, vee, stagger, column, coin_trail, coin_rain, gate,
                                    diamond_gate, rush, slalom, mixed, pincer, wall_run)}


def item_row(lv, item):
    lane = lv.rng.between(0, LANES - 1)
    cells = [SMALL_COIN if abs(l - lane) == 1 else EMPTY for l in range(LANES)]
    cells[lane] = item
    return [(0, cells)]


def build(lv, boss):
    """The rows of a level: (distance, cells), in rising distance."""
    target = lv.seconds * 3 * lv.speed - 60
    item_at = [target * (i + 1) // (len(lv.items) + 1) for i in range(len(lv.items))]
    rows, cursor, previous = [], FIRST_ROW, None
    items = list(lv.items)
    # Shield lines draw from their own numbers, so the level draws the same waves as without them.
    shield_rng = Random(1000 + lv.number)
    shields = [(round(target * at), hp) for at, hp in lv.shield]

    def place(pattern_rows):
        nonlocal cursor
        for offset, cells in pattern_rows:
            rows.append((cursor + offset, cells))
        cursor += pattern_rows[-1][0]

    place(coin_trail(lv))
    cursor += lv.rng.between(*lv.gap)
    while cursor < target:
        if items and cursor >= item_at[len(lv.items) - len(items)]:
            place(item_row(lv, items.pop(0)))
        elif shields and cursor >= shields[0][0]:
            rng, lv.rng = lv.rng, shield_rng
            cursor += SHIELD_CLEAR
            place(shield_line(lv, shields.pop(0)[1]))
            lv.rng = rng
        else:
            name = lv.rng.weighted(lv.waves)
            if name == previous:
                name = lv.rng.weighted(lv.waves)
            previous = name
            place(PATTERNS[name](lv))
        cursor += lv.rng.between(*lv.gap)
    if boss:
        place(coin_rain(lv))
        cursor += 30
        cells = [EMPTY] * LANES
        cells[BOSS_LANE] = (boss[0], 0, boss[1], 1)
        rows.append((cursor, cells))
    return rows


def counted_enemies(rows):
    return sum(1 for _, cells in rows for c in cells if isinstance(c, tuple) and c[0] != RUSH_ENEMY)


def csv_line(distance, speed, cells):
    codes = [c[0] if isinstance(c, tuple) else c for c in cells]
    out = [distance, speed] + codes
    if any(isinstance(c, tuple) for c in cells):
        for c in cells:
            out += list(c[1:]) if isinstance(c, tuple) else [0, 0, 0]
    return ",".join(str(v) for v in out) + "\n"


def recipe_of(number):
    if number in recipes.BONUS:
        bonus = recipes.BONUS[number]
        recipe = dict(recipes.CHAPTERS[bonus["like"] - 1])
        recipe.update({k: v for k, v in bonus.items() if k != "like"})
        return recipe, 1.0
    chapter = (number - 1) // 6
    return recipes.CHAPTERS[chapter], ((number - 1) % 6) / 5


def table(number):
    recipe, t = recipe_of(number)
    lv = Level(number, recipe, t, Random(number))
    rows = build(lv, recipes.BOSSES.get(number))
    rows.sort(key=lambda row: row[0])
    distances = [d for d, _ in rows]
    assert len(set(distances)) == len(distances), f"level {number}: two rows at one distance"
    assert counted_enemies(rows) >= 3, f"level {number}: fewer than three enemies"
    return "".join(csv_line(d, lv.speed, cells) for d, cells in rows)


def main():
    stems = level_stems()
    for number in range(1, 48):
        folder = "assets" if number <= 30 or 43 <= number <= 45 else "pack"
        path = ROOT / folder / "config" / stems[number]
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(table(number).encode("ascii"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
