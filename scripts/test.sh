#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# every fuzz target for a short fixed run (built with clang in build-fuzz), builds the web page
# (its libraries once, into build-web/deps), runs every test, the browser's included, and then
# the end-to-end tests (the real binary) once more on an optimised build in build-e2e.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --web
build=build-asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEXFIT_SANITIZE=ON -DHEXFIT_BENCH=OFF \
  -DHEXFIT_WERROR=ON >/dev/null
cmake --build "$build" --parallel
bash scripts/fuzz.sh --smoke
bash scripts/web.sh --build
bash tests/web/browser_tools.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
# Optimised, headless frames outrun real time: a script that waits a number of frames where it
# should wait for a state (a server's answer) fails here, not on a player's machine.
e2e=build-e2e
cmake -S . -B "$e2e" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXFIT_BENCH=OFF -DHEXFIT_WERROR=ON \
  >/dev/null
cmake --build "$e2e" --parallel --target hexfit hexfit-devserver promo_sample
ctest --test-dir "$e2e" -L e2e --output-on-failure --parallel "$(nproc)" --timeout 900
