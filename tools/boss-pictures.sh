#!/usr/bin/env bash
# Pictures of each boss in the middle of a volley: every boss level flown by the
# pilot with an upgraded test profile (tools/qa-profile.py) and a fixed clock, so
# the frames below fall inside a volley. Writes boss-<type>-level-<n>.png into
# the folder given (default build/boss-pictures/). Needs the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/boss-pictures}
game=build/release/desktop/skylark2
pack=build/release/pack/sklk/2/download.zip
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# level, boss, frame: about 2.5 s into the battle, later for boss 23 and the changing boss
while read -r level boss frame; do
    rm -rf "$data/profile"
    tools/qa-profile.py "$data/profile" --role-level 60 --pet-level 60 --pack "$pack"
    "$game" --headless --autoplay --time 1700000000 --device-id QA --data-dir "$data/profile" \
        --level "$level" --frames "$frame" --screenshot "$out/boss-$boss-level-$level.png" >/dev/null 2>&1
    echo "$out/boss-$boss-level-$level.png"
done <<'TABLE'
6 19 4103
12 20 5576
18 21 5284
24 22 5935
30 23 6315
45 24 4885
36 31 6766
46 32 5735
42 33 7472
TABLE
