#!/usr/bin/env bash
# Rewrites the reference pictures of docs/gallery/ from the debug build (after an intended
# change of what a screen shows): every screen at every shape, each in a fresh process as
# the test command runs them. Review the changed pictures before committing them.
# An optional argument names the screens to rewrite, as a pattern of their test names
# (dashes written as underscores): tools/gallery.sh 'boss_|relive'
set -euo pipefail
cd "$(dirname "$0")/.."
screens=${1:-.}
cmake --build --preset debug --target test_gallery
SKYLARK_GALLERY_UPDATE=1 ctest --preset debug -R "^Screens/GalleryTest\..*(${screens})" -j "$(nproc)" --output-on-failure
