#!/usr/bin/env bash
# Installs what is missing, builds the optimised configuration and starts the game.
# Extra arguments go to the game (see README: --level N, --autoplay, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec build/release/desktop/skylark2 "$@"
