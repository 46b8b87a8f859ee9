#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset debug
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
# Instruction-count gate on the stress scenes (an optimised build of just those benchmarks).
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target run_stress boss_stress
tools/bench-check.sh build/release
