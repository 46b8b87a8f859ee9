"""Which frames go into which sprite sheet (paths relative to assets/, or to pack/ for the level
pack's sheets, without extension)."""

import creatures
import effects
import items
import pets
import roles
import screens_role
import startup


def sheets():
    return {
        "item_barrier/item_barrier": items.frames(),
        "enemy_bullet/enemy_bullet": creatures.frames(),
        "role_bullet/role_bullet": roles.frames() + effects.role_frames(),
        "pet_bullet/pet_bullet": pets.frames(),
        "explosion/explosion": [("explosion_%02d.png" % (n + 1), effects.explosion(n)) for n in range(4)],
        "change/change": [("change_%d.png" % (n + 1), effects.change(n)) for n in range(6)],
        **startup.sheets(),
        "levelup/levelup": screens_role.levelup_frames(),
    }


def pack_sheets():
    """Sheets of the downloadable level pack: the second map's look of the enemy sheet, frame for
    frame under the names of the installed one."""
    return {
        "enemy_bullet_new/enemy_bullet_new": creatures.frames(night=True),
    }
