#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in the sanitizer configuration and
# in the optimised one.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset debug
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
# The same suite optimised and without sanitizers: faults that only hide behind the
# sanitizers' slower timing show up here.
cmake --preset release-tests
cmake --build --preset release-tests -j "$(nproc)"
ctest --preset release-tests -j "$(nproc)"
# Instruction-count gate on the stress scenes of that optimised build.
tools/bench-check.sh build/release-tests
# The phone's library without SDL, and its JVM tests.
cmake --preset phone-linux
cmake --build --preset phone-linux -j "$(nproc)"
ctest --preset phone-linux
# Every fuzz target, briefly, so none of them rots.
tools/fuzz.sh all 3
