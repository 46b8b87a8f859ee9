#!/usr/bin/env bash
# check-replay.sh HOST REPLAY REPORT WORK_DIR
# The recorded run replays without divergence and its report is the recorded
# one; a copy with one checkpoint's score changed is reported at that frame
# (status 3); a copy from other game content is refused (status 2).
set -u
host=$1 replay=$2 report=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
fail() { echo "check-replay.sh: $*" >&2; exit 1; }

"$host" --headless --replay "$replay" --report "$work/report.json" 2>"$work/replay.err"
status=$?
if [ $status -ne 0 ]; then
  tail -n 5 "$work/replay.err" >&2
  fail "the replay exited with $status; if the game was changed on purpose, record it again: tools/record-replays.sh"
fi
diff -u "$report" "$work/report.json" >&2 || fail "the replay's report differs from the recorded run's"

# The score of the tenth checkpoint, one point more.
frame=$(awk '$2 == "check" { if (++n == 10) { print $1; exit } }' "$replay")
awk -v f="$frame" '$1 == f && $2 == "check" { for (i = 3; i <= NF; ++i) if ($i ~ /^score=/) { split($i, kv, "="); $i = "score=" kv[2] + 1 } } { print }' \
  "$replay" >"$work/edited.replay"
"$host" --headless --replay "$work/edited.replay" 2>"$work/edited.err" >/dev/null
status=$?
[ $status -eq 3 ] || fail "the edited replay exited with $status, not 3"
grep -q "^replay diverged at frame $frame: score " "$work/edited.err" || fail "no divergence at frame $frame: $(tail -n 3 "$work/edited.err")"

sed 's/^content .*/content 00000000000000000000000000000000/' "$replay" >"$work/other-content.replay"
"$host" --headless --replay "$work/other-content.replay" 2>"$work/other.err" >/dev/null
status=$?
[ $status -eq 2 ] || fail "a replay of other content exited with $status, not 2"
grep -q "recorded with other game content" "$work/other.err" || fail "no message for other content"
echo "replay checked; divergence found at frame $frame"
