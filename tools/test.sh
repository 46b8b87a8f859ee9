#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset debug
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
# The phone's library without SDL, and its JVM tests.
cmake --preset phone-linux
cmake --build --preset phone-linux -j "$(nproc)"
ctest --preset phone-linux
