#!/usr/bin/env bash
# tools/fuzz.sh [TARGET|all] [SECONDS]
# Builds the libFuzzer targets of fuzz/ with clang into build/fuzz and runs TARGET (default: all
# of them, one after the other) for SECONDS each (default 60). Seeds come from the shipped content
# (assets/, pack/) and fuzz/seeds/; what a run learns stays in build/fuzz/corpus/TARGET, and an
# input that fails is written to build/fuzz/findings/ and ends the script with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-all}
seconds=${2:-60}
build=build/fuzz
# Targets that read files write them below a folder of their own in $TMPDIR, removed after the
# run; memory is much faster than a disk.
scratch_base=${TMPDIR:-/tmp}
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
  scratch_base=/dev/shm
fi

tools/install-deps.sh
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)"

# Shipped files that show each reader its format; copied into the build folder only.
seeds_of() {
  case "$1" in
    csv) ls assets/config/* pack/config/* ;;
    plist) find assets pack -name '*.plist' ;;
    save_xml) ls fuzz/seeds/save_xml/* ;;
    layout) find assets pack -name '*.json' ;;
    particle) ls assets/particle/*.plist ;;
    armature) find assets -name '*.xml' -o -name '*.ExportJson' ;;
    event_store) ls fuzz/seeds/event_store/* ;;
    redemption) ls fuzz/seeds/redemption/* ;;
    codec) ls fuzz/seeds/codec/* ;;
    unzip) ls fuzz/seeds/unzip/* ;;
  esac
}

prepare_seeds() {
  local name=$1 dir=$build/seeds/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  local file
  for file in $(seeds_of "$name"); do
    local copy=$dir/$(echo "$file" | tr '/' '_')
    if [[ $name == armature ]]; then
      # The first byte picks the form: odd for XML, even for JSON.
      if [[ $file == *.xml ]]; then printf 'x' >"$copy"; else printf 'j' >"$copy"; fi
      cat "$file" >>"$copy"
    else
      cp "$file" "$copy"
    fi
  done
}

run() {
  local name=$1
  prepare_seeds "$name"
  mkdir -p "$build/corpus/$name" "$build/findings"
  echo "== $name: ${seconds}s"
  local log=$build/findings/$name.log status=0 scratch
  scratch=$(mktemp -d "$scratch_base/skylark-fuzz.XXXXXX")
  TMPDIR=$scratch "$build/${name}_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
    "$build/corpus/$name" "$build/seeds/$name" >"$log" 2>&1 || status=$?
  rm -rf "$scratch"
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY|Test unit written)' "$log" || true
  if ((status != 0)); then
    echo "fuzz: $name failed (status $status); its log: $log" >&2
    failed=1
  fi
}

targets=(csv plist save_xml layout particle armature event_store redemption codec unzip)
if [[ $target != all ]]; then
  targets=("$target")
fi
failed=0
for name in "${targets[@]}"; do
  run "$name"
done
exit "$failed"
