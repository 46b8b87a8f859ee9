#!/usr/bin/env bash
# Regenerates every generated asset (sheets, pictures, backgrounds, fonts, sounds) into
# assets/, the level tables into assets/config/ and pack/config/, and the contact sheet
# into docs/. Installs the generator packages when missing,
# builds the generator tools in build/content. Running it twice changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh librsvg2-bin fontconfig sox libsox-fmt-mp3 lame libfreetype-dev libstb-dev python3
cmake -S . -B build/content -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYLARK_CONTENT_TOOLS=ON \
  -DSKYLARK_TESTS=OFF -DSKYLARK_BENCH=OFF > /dev/null
cmake --build build/content -j 2 --target sheetpack imagewrite fontbake
python3 assets-src/build_content.py --tools build/content/tools --work build/content/work \
  --assets assets --docs docs
python3 assets-src/levels/generate.py
