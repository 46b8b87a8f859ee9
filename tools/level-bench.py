#!/usr/bin/env python3
"""Flies one level many times with the pilot from a profile with a given role and light pet
level, and prints how many flights passed: a quick way to see what a level asks for.

    tools/level-bench.py --role 8 --pet 12 --level 17 [--shield 210@0.26] [--flights 20]

--shield HP@SHARE[,SHARE...] flies the level with shield lines of HP hit points at those
shares of its length instead of the recipe's (docs/balance.md); the table is drawn by the
level generator and put into the profile's installed level pack, so the shipped tables stay as
they are. Each flight starts at another time. Needs a release build (the host and the pack).
"""

import argparse
import copy
import hashlib
import json
import os
import runpy
import subprocess
import sys
import tempfile
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "assets-src" / "levels"))
import generate  # noqa: E402
import recipes  # noqa: E402


def profile_entry():
    """qa-profile.py's writer of one save entry (the file's name is no module name)."""
    return runpy.run_path(str(ROOT / "tools" / "qa-profile.py"))["entry"]


ENTRY = profile_entry()

LIGHT_PET = 3  # the light pet's type, as qa-profile.py's PETS list orders them
NO_PET = -1
DEVICE = "BENCH"
START = 1767225600  # 2026-01-01


def level_table(level, shield):
    if shield is None:
        return generate.table(level)
    hp, _, shares = shield.partition("@")
    chapters = copy.deepcopy(recipes.CHAPTERS)
    chapter = recipes.CHAPTERS[(level - 1) // 6]
    chapter["shield"] = dict(chapter.get("shield", {}))
    chapter["shield"][(level - 1) % 6] = [(float(s), int(hp)) for s in (shares or "0.26").split(",")]
    try:
        return generate.table(level)
    finally:
        recipes.CHAPTERS[:] = chapters


def write_profile(data_dir, args, table, pack):
    values = {
        "_AVAILABLE_LEVEL": 42, "_LADY_ROLE_LEVEL": args.role, "_ROLE_LADY_ISGOT": "true",
        "_CURRRENT_ROLE_TYPE": 0, "_LEFT_PET_TYPE": LIGHT_PET if args.pet else NO_PET,
        "_RIGHT_PET_TYPE": NO_PET, "_SELECT_GUIDE": "true", "_COMFIRM_GUIDE": "true",
        "_PETSTORE_GUIDE": "true", "_STORY_TRANSITION_SHOWN": "true", "_DOWNLOADED": "true",
    }
    if args.pet:
        values.update({"_PET_LIGHT_ISGOT": "true", "_PET_LIGHT_LEVEL": args.pet})
    entries = [ENTRY(DEVICE, suffix, value) for suffix, value in values.items()]
    (data_dir / "UserDefault.xml").write_text("<UserDefault>\n%s\n</UserDefault>\n" % "\n".join(entries))
    download = data_dir / "download"
    with zipfile.ZipFile(pack) as archive:
        archive.extractall(download)
    # The pack counts only while its manifest lists every file it holds, with its digest.
    name = "config/" + generate.level_stems()[args.level]
    (download / name).write_text(table)
    manifest = download / "pack.manifest"
    lines = [line for line in manifest.read_text().splitlines() if line and not line.endswith(" " + name)]
    lines.append("%s %d %s" % (hashlib.sha256(table.encode()).hexdigest(), len(table.encode()), name))
    manifest.write_text("\n".join(lines) + "\n")


def fly(args, table, flight):
    with tempfile.TemporaryDirectory() as folder:
        data_dir = Path(folder)
        write_profile(data_dir, args, table, args.pack)
        report = data_dir / "report.json"
        subprocess.run([str(args.host), "--headless", "--data-dir", str(data_dir), "--device-id", DEVICE,
                        "--time", str(START + 86400 * flight), "--report", str(report), "--autoplay",
                        "--level", str(args.level)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            return json.loads(report.read_text()).get("result") == "passed"
        except (OSError, ValueError):
            return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--role", type=int, required=True, help="the first role's level")
    parser.add_argument("--pet", type=int, default=0, help="the light pet's level (0: no pet)")
    parser.add_argument("--level", type=int, required=True, choices=range(1, 43), metavar="1-42")
    parser.add_argument("--shield", help="HP@SHARE[,SHARE...]: the level's shield lines")
    parser.add_argument("--flights", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--host", type=Path, default=ROOT / "build/release/desktop/skylark2")
    parser.add_argument("--pack", type=Path, default=ROOT / "build/release/pack/sklk/2/download.zip")
    args = parser.parse_args()
    table = level_table(args.level, args.shield)
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda flight: fly(args, table, flight), range(args.flights)))
    failed_to_run = results.count(None)
    print("level %d, role %d, light pet %d%s: passed %d of %d%s" % (
        args.level, args.role, args.pet, ", shield " + args.shield if args.shield else "",
        results.count(True), args.flights, ", %d did not run" % failed_to_run if failed_to_run else ""))
    return 1 if failed_to_run == args.flights else 0


if __name__ == "__main__":
    sys.exit(main())
