#!/usr/bin/env bash
# record-replays.sh [HOST]: records the replays the tests play back again
# (tests/journeys/level6.replay and its report), after a change to the game's
# content or rules that is meant to change how a run goes. HOST defaults to the
# debug build's skylark2. See docs/replays.md.
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:-build/debug/desktop/skylark2}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$host" --headless --level 6 --autoplay --time 1700000000 --device-id REPLAY --data-dir "$data" \
  --analytics-url http://127.0.0.1:1/ --record tests/journeys/level6.replay \
  --report tests/journeys/level6.report.json 2>/dev/null
grep -q '"result" : "passed"' tests/journeys/level6.report.json \
  || { echo "record-replays.sh: the pilot did not pass level 6" >&2; exit 1; }
echo "recorded tests/journeys/level6.replay ($(grep -c ' check ' tests/journeys/level6.replay) checkpoints)"
