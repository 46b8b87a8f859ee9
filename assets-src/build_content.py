#!/usr/bin/env python3
"""Regenerates every generated asset from the sources in assets-src/.

Art modules write SVG, rsvg-convert rasterises it, and our tools pack sheets, re-encode
pictures, bake fonts; sox and lame make the sounds. Same sources, same bytes."""

import argparse
import base64
import json
import os
import plistlib
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))
sys.path.insert(0, os.path.join(HERE, "sound"))

import backgrounds  # noqa: E402
import dialogs  # noqa: E402
import films  # noqa: E402
import gameui  # noqa: E402
import maps  # noqa: E402
import particles  # noqa: E402
import screens_pet  # noqa: E402
import screens_role  # noqa: E402
import sheets  # noqa: E402
import sounds  # noqa: E402
import startup  # noqa: E402
import ui  # noqa: E402

# Folders of assets/ that hold nothing but generated files; they are rebuilt from scratch.
OWNED = ["bg", "change", "enemy_bullet", "explosion", "film", "film2", "font", "item_barrier", "levelup", "music",
         "pet_bullet", "role_bullet", "text", "ui"]
# The same for pack/ (its level tables come from assets-src/levels and stay).
PACK_OWNED = ["enemy_bullet_new", "ui"]


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


class Builder:
    def __init__(self, tools, work, assets, docs):
        self.tools, self.work, self.assets, self.docs = tools, work, assets, docs
        self.pack = os.path.join(HERE, "..", "pack")
        self.pool = ThreadPoolExecutor(max_workers=2)

    def tool(self, name):
        return os.path.join(self.tools, name, name)

    def rasterise(self, jobs):
        """jobs: (svg object, png path); renders them two at a time."""
        def one(job):
            svg, png = job
            os.makedirs(os.path.dirname(png), exist_ok=True)
            source = png[:-4] + ".svg"
            with open(source, "w") as f:
                f.write(svg.text())
            run("rsvg-convert", "-o", png, source)
        list(self.pool.map(one, jobs))

    def out(self, relative):
        path = os.path.join(self.assets, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def build_sheets(self):
        """Packs every sheet; returns (folder, stem) -> frame names, installed sheets first."""
        built = {}
        lists = [(self.assets, sheets.sheets()), (self.pack, sheets.pack_sheets())]
        for root, stems in lists:
            for stem, frames in stems.items():
                folder = os.path.join(self.work, "frames", stem)
                self.rasterise([(svg, os.path.join(folder, name)) for name, svg in frames])
                target = os.path.join(root, stem)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                run(self.tool("sheetpack"), "--padding", "2", target, folder)
                built[(root, stem)] = [name for name, _ in frames]
        return built

    def build_armatures(self):
        with open(self.out("levelup/levelup.ExportJson"), "w") as f:
            json.dump(screens_role.levelup_armature(), f, indent=1, sort_keys=True)
            f.write("\n")

    def build_pictures(self):
        # particle/ also holds the hand-written emitter plists, so it is not rebuilt from scratch.
        pictures = (ui.pictures() + dialogs.pictures() + gameui.pictures() + maps.pictures() + screens_role.pictures()
                    + screens_pet.pictures() + particles.textures() + startup.pictures())
        png_jobs = [(svg, os.path.join(self.work, "pictures", path + ".png")) for path, svg in pictures]
        jpegs = [(self.out(path), svg)
                 for path, svg in ui.jpeg_pictures() + startup.jpeg_pictures() + maps.jpeg_pictures()]
        jpegs += [(os.path.join(self.pack, path), svg) for path, svg in maps.pack_jpeg_pictures()]
        jpeg_jobs = [(svg, os.path.join(self.work, "jpegs", "%d.png" % n)) for n, (_, svg) in enumerate(jpegs)]
        bg_jobs = [(backgrounds.background(n), os.path.join(self.work, "bg", "bg_%d.png" % (n + 1))) for n in range(8)]
        self.rasterise(png_jobs + jpeg_jobs + bg_jobs)
        for (path, _), (_, png) in zip(pictures, png_jobs):
            run(self.tool("imagewrite"), png, self.out(path))
        for (target, _), (_, png) in zip(jpegs, jpeg_jobs):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            run(self.tool("imagewrite"), "--jpeg", "85", png, target)
        for n, (_, png) in enumerate(bg_jobs):
            run(self.tool("imagewrite"), "--jpeg", "85", png, self.out("bg/bg_%d.jpg" % (n + 1)))
            # The rush look: smeared along the flight, lightly across it.
            run(self.tool("imagewrite"), "--jpeg", "85", "--blur", "3", "22", "--wrap-y", png,
                self.out("bg/bg_%d_blur.jpg" % (n + 1)))

    def write_films(self):
        """The armature files of the splash and the story films, next to their sheets."""
        for path, text in films.files():
            with open(self.out(path), "w") as f:
                f.write(text)

    def write_layouts(self):
        """The layouts drawn together with their art (the maps), written as indented JSON."""
        for destination, name, layout in maps.layouts():
            folder = self.assets if destination == "assets" else self.pack
            with open(os.path.join(folder, name), "w") as f:
                f.write(json.dumps(layout, indent=1) + "\n")

    def build_fonts(self):
        folder = os.path.join(HERE, "fonts")
        for recipe in sorted(os.listdir(folder)):
            if not recipe.endswith(".recipe"):
                continue
            pattern = next(line.split("=", 1)[1].strip() for line in open(os.path.join(folder, recipe))
                           if line.strip().startswith("face"))
            font = subprocess.run(["fc-match", "-f", "%{file}", pattern], check=True, capture_output=True,
                                  text=True).stdout
            run(self.tool("fontbake"), os.path.join(folder, recipe), font, self.out("font/" + recipe[:-7]))

    def contact_sheet(self, built):
        """One picture of every sheet frame with its name, for review."""
        cell, label_h, cols = 112, 16, 12
        defs, parts, y = [], [], 10
        for n, ((root, stem), names) in enumerate(built.items()):
            with open(os.path.join(root, stem + ".plist"), "rb") as f:
                frames = plistlib.load(f)["frames"]
            with open(os.path.join(root, stem + ".png"), "rb") as f:
                raw = f.read()
            width, height = int.from_bytes(raw[16:20], "big"), int.from_bytes(raw[20:24], "big")
            defs.append('<image id="s%d" width="%d" height="%d" href="data:image/png;base64,%s"/>'
                        % (n, width, height, base64.b64encode(raw).decode()))
            parts.append('<text x="10" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="20" '
                         'fill="#3a2346">%s%s.png</text>' % (y + 22, "pack: " if root == self.pack else "", stem))
            y += 34
            for i, name in enumerate(sorted(names)):
                fr = frames[name]
                x0, y0 = 10 + i % cols * cell, y + i // cols * (cell + label_h)
                scale = min(1.0, (cell - 8) / max(fr["w"], fr["h"]))
                w, h = fr["w"] * scale, fr["h"] * scale
                parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="8" fill="#ffffff" opacity="0.35"/>'
                             % (x0 + 2, y0, cell - 4, cell + label_h - 4))
                parts.append('<svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="%d %d %d %d">'
                             '<use href="#s%d"/></svg>'
                             % (x0 + (cell - w) / 2, y0 + (cell - h) / 2, w, h, fr["x"], fr["y"], fr["w"], fr["h"], n))
                parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="9" text-anchor="middle" '
                             'fill="#3a2346">%s</text>' % (x0 + cell / 2, y0 + cell + 8, name[:-4]))
            y += (len(names) + cols - 1) // cols * (cell + label_h) + 10
        doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><defs>%s</defs>'
               '<rect width="100%%" height="100%%" fill="#9cc4e8"/>%s</svg>'
               % (20 + cols * cell, y, "".join(defs), "".join(parts)))
        source = os.path.join(self.work, "contact-sheet.svg")
        with open(source, "w") as f:
            f.write(doc)
        png = os.path.join(self.work, "contact-sheet.png")
        run("rsvg-convert", "-o", png, source)
        os.makedirs(self.docs, exist_ok=True)
        run(self.tool("imagewrite"), png, os.path.join(self.docs, "contact-sheet.png"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tools", required=True, help="build folder holding sheetpack/, imagewrite/, fontbake/")
    parser.add_argument("--work", required=True, help="scratch folder for intermediate files")
    parser.add_argument("--assets", required=True)
    parser.add_argument("--docs", required=True)
    args = parser.parse_args()
    for folder in OWNED:
        shutil.rmtree(os.path.join(args.assets, folder), ignore_errors=True)
    for folder in PACK_OWNED:
        shutil.rmtree(os.path.join(HERE, "..", "pack", folder), ignore_errors=True)
    shutil.rmtree(args.work, ignore_errors=True)
    builder = Builder(args.tools, args.work, args.assets, args.docs)
    built = builder.build_sheets()
    builder.build_armatures()
    builder.build_pictures()
    builder.write_films()
    builder.write_layouts()
    builder.build_fonts()
    sounds.build(os.path.join(args.assets, "music"), os.path.join(args.work, "sound"))
    builder.contact_sheet(built)


main()
