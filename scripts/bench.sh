#!/usr/bin/env bash
# Builds optimised and runs every benchmark: the Google Benchmark programs under bench/, the
# start-up time and memory (bench/app/startup.py) and the idle CPU of a window on a virtual display
# (bench/app/idle_cpu.py) and the web build's budgets (bench/platform/web/page_budget.py: its
# page built by scripts/web.sh), into one table. A benchmark that cannot run fails the script.
#   bash scripts/bench.sh [startup runs]     (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXFIT_TESTS=OFF -DHEXFIT_BENCH=ON >/dev/null
cmake --build build-bench --parallel
bash scripts/web.sh --build >/dev/null
bash tests/web/browser_tools.sh
exec python3 bench/run_all.py build-bench "${1:-5}" build-web/game/page
