#!/usr/bin/env bash
# Pictures of each boss in the middle of a volley: every boss level flown by the
# pilot with an upgraded test profile (tools/qa-profile.py), stopped a fixed time
# after its battle opens. Writes boss-<type>-level-<n>.png into the folder given
# (default build/boss-pictures/). Needs the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/boss-pictures}
game=build/release/desktop/skylark2
pack=build/release/pack/sklk/2/download.zip
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# level, boss, seconds after the battle opens: inside the first volley (boss 23 fires later,
# the changing boss only once the new boss has landed)
while read -r level boss seconds; do
    rm -rf "$data/profile"
    tools/qa-profile.py "$data/profile" --role-level 60 --pet-level 60 --pack "$pack"
    "$game" --headless --autoplay --time 1700000000 --device-id QA --data-dir "$data/profile" \
        --level "$level" --battle-seconds "$seconds" --screenshot "$out/boss-$boss-level-$level.png" \
        --report "$data/report.json" >/dev/null 2>&1
    grep -q "\"boss\" : $boss" "$data/report.json" || echo "no battle with boss $boss in level $level" >&2
    echo "$out/boss-$boss-level-$level.png"
done <<'TABLE'
6 19 2.5
12 20 2.5
18 21 2.5
24 22 2.5
30 23 3.0
45 24 2.5
36 31 2.5
46 32 2.5
42 33 4.8
TABLE
