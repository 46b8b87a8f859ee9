#!/usr/bin/env python3
"""Writes a test profile into <data dir>/UserDefault.xml (see docs/save-format.md):
every level open with three stars, the first role upgraded and two pets owned,
upgraded and flown; with --pack, the level pack (download.zip of the build)
unpacked as a download leaves it. Start the game with the same --device-id and
--data-dir to play it."""

import argparse
import base64
import hashlib
import os
import xml.sax.saxutils
import zipfile

PETS = ["ICE", "BOMB", "POWER", "LIGHT", "CANDY"]


def entry(device_id, suffix, value):
    key = hashlib.md5((device_id + suffix).encode()).hexdigest()
    text = base64.b64encode(base64.b64encode(str(value).encode())).decode()
    return '<entry key="%s" value="%s"/>' % (key, xml.sax.saxutils.escape(text))


def profile(args):
    values = {
        "_AVAILABLE_LEVEL": 42,  # the last level of the second map: every map level open
        "_LADY_ROLE_LEVEL": args.role_level,
        "_ROLE_LADY_ISGOT": "true",
        "_CURRRENT_ROLE_TYPE": 0,
        "_LEFT_PET_TYPE": PETS.index(args.left),
        "_RIGHT_PET_TYPE": PETS.index(args.right),
        "_SELECT_GUIDE": "true",
        "_COMFIRM_GUIDE": "true",
        "_PETSTORE_GUIDE": "true",
        "_STORY_TRANSITION_SHOWN": "true",
        "_DOWNLOADED": "true" if args.pack else "false",
    }
    for pet in (args.left, args.right):
        values["_PET_%s_ISGOT" % pet] = "true"
        values["_PET_%s_LEVEL" % pet] = args.pet_level
    for level in range(1, 43):
        values["_LEVEL_%d_STAR_COUNT" % level] = 3
    return values


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("data_dir")
    parser.add_argument("--device-id", default="QA")
    parser.add_argument("--role-level", type=int, default=40)
    parser.add_argument("--pet-level", type=int, default=40)
    parser.add_argument("--left", choices=PETS, default="ICE")
    parser.add_argument("--right", choices=PETS, default="BOMB")
    parser.add_argument("--pack", help="the level pack archive to install")
    args = parser.parse_args()
    if args.left == args.right:
        parser.error("the two pets must differ")
    entries = [entry(args.device_id, suffix, value) for suffix, value in profile(args).items()]
    os.makedirs(args.data_dir, exist_ok=True)
    with open(os.path.join(args.data_dir, "UserDefault.xml"), "w", encoding="utf-8") as out:
        out.write("<UserDefault>\n%s\n</UserDefault>\n" % "\n".join(entries))
    if args.pack:
        with zipfile.ZipFile(args.pack) as pack:
            pack.extractall(os.path.join(args.data_dir, "download"))


if __name__ == "__main__":
    main()
