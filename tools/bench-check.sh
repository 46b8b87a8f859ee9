#!/usr/bin/env bash
# Instruction-count gate: runs the stress scenes of bench/ under callgrind, counts
# the instructions of their timed frames alone and compares the count per frame
# with the figures recorded in bench/instructions.txt. A scene more than
# TOLERANCE percent (default 10) above its figure fails the check.
#
#   tools/bench-check.sh [BUILD_DIR]            check (default build dir: build/release)
#   tools/bench-check.sh --update [BUILD_DIR]   record the counts measured now
#
# The benchmarks must be built (an optimised build with SKYLARK_BENCH on, e.g. build/release-tests).
set -euo pipefail
cd "$(dirname "$0")/.."

update=false
if [[ "${1:-}" == "--update" ]]; then
  update=true
  shift
fi
build="${1:-build/release}"
figures=bench/instructions.txt
tolerance="${TOLERANCE:-10}"
frames="${SKYLARK_BENCH_FRAMES:-300}"

# scene name, benchmark executable, and optionally fewer timed frames for a heavy scene
scenes=(
  "level-run run_stress"
  "boss-battle boss_stress"
  "hud-counters hud_counters"
  "dialog-text dialog_text 40"
)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

measure() { # executable, frames -> instructions per timed frame
  local out="$work/$1.callgrind" frames="$2"
  SKYLARK_BENCH_FRAMES="$frames" valgrind --tool=callgrind --toggle-collect='*stressFrame*' \
    --callgrind-out-file="$out" "$build/bench/$1" >/dev/null 2>"$work/$1.log" \
    || { cat "$work/$1.log" >&2; return 1; }
  awk -v frames="$frames" '/^(summary|totals):/ { total = $2 } END { printf "%d\n", total / frames }' "$out"
}

recorded() { # scene -> recorded figure, empty when none
  [[ -f "$figures" ]] && awk -v scene="$1" '$1 == scene { print $2 }' "$figures" || true
}

failed=0
measured=()
for entry in "${scenes[@]}"; do
  read -r scene executable own_frames <<<"$entry"
  now="$(measure "$executable" "$(( own_frames && own_frames < frames ? own_frames : frames ))")"
  measured+=("$scene $now")
  was="$(recorded "$scene")"
  if [[ -z "$was" ]]; then
    echo "$scene: $now instructions/frame (no recorded figure)"
    $update || failed=1
    continue
  fi
  change=$(( (now - was) * 100 / was ))
  verdict=ok
  if (( now * 100 > was * (100 + tolerance) )); then
    verdict="FAILED (more than +$tolerance %)"
    failed=1
  fi
  echo "$scene: $now instructions/frame, recorded $was ($change %): $verdict"
done

if $update; then
  {
    echo "# Instructions per timed frame of the stress scenes (tools/bench-check.sh --update)."
    printf '%s\n' "${measured[@]}"
  } >"$figures"
  echo "recorded in $figures"
  exit 0
fi
exit "$failed"
