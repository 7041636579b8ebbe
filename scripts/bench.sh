#!/usr/bin/env bash
# Builds optimised and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXFIT_TESTS=OFF -DHEXFIT_BENCH=ON >/dev/null
cmake --build build-bench --parallel
for b in build-bench/*_bench; do
  echo "== $b"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
