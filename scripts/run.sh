#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: in a window when there is a display,
# headless otherwise. Arguments are passed to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXFIT_TESTS=OFF -DHEXFIT_BENCH=OFF >/dev/null
cmake --build build --parallel --target hexfit
exec ./build/hexfit "$@"
