#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every non-test source of the
# game, the engine and the hosts, and fails on any finding.
#   tools/tidy.sh [BUILD_DIR]   (a configured build with compile_commands.json; default build/debug)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/debug}"
# Version 22 leaves the system headers unanalysed: about a quarter of the older tool's time.
tidy=clang-tidy-22
command -v "$tidy" >/dev/null || { echo "tidy: $tidy is not installed (tools/install-deps.sh)" >&2; exit 2; }
[[ -f "$build/compile_commands.json" ]] || { echo "tidy: no $build/compile_commands.json (configure first)" >&2; exit 2; }
# A configuration clang-tidy cannot read makes it fall back to its defaults: refuse instead.
if "$tidy" --dump-config 2>&1 >/dev/null | grep -q .; then
  echo "tidy: .clang-tidy does not parse:" >&2
  "$tidy" --dump-config 2>&1 >/dev/null | head -5 >&2
  exit 2
fi
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
sources=$(git ls-files -- 'engine/*.cpp' 'app/*.cpp' 'ui/*.cpp' 'persistence/*.cpp' 'content/*.cpp' 'game/*.cpp' \
    'platform/*.cpp' 'online/*.cpp' 'desktop/*.cpp' 'android/*.cpp' \
  | grep -Fxf <(sed -n 's/.*"file": *"\(.*\)".*/\1/p' "$build/compile_commands.json" | sed "s#^$PWD/##") || true)
[[ -n "$sources" ]] || { echo "tidy: no sources of $build/compile_commands.json to check" >&2; exit 2; }
status=0
xargs -P "$(nproc)" -n 4 "$tidy" -p "$build" --quiet <<<"$sources" >"$out" 2>"$err" || status=$?
findings=$(grep -c 'warning:\|error:' "$out" || true)
if ((findings > 0)); then
  grep -A3 'warning:\|error:' "$out"
  echo "tidy: $findings finding(s) in $(wc -l <<<"$sources") files" >&2
  exit 1
fi
if ((status != 0)); then
  grep -v 'warnings\? generated\.$' "$err" | tail -20 >&2
  echo "tidy: clang-tidy failed (status $status)" >&2
  exit 1
fi
echo "tidy: no findings in $(wc -l <<<"$sources") files"
