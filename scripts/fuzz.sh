#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang in build-fuzz and runs each one.
#   scripts/fuzz.sh                 every target for 60 seconds
#   scripts/fuzz.sh SECONDS [NAME...]   the named targets (default: all) for SECONDS each
#   scripts/fuzz.sh --smoke         the short fixed runs of the test command (ctest in build-fuzz)
# A long run keeps what it finds in build-fuzz/corpus/<name> (seeded from fuzz/corpus/<name>),
# so the next run starts from there; a crash leaves its input in build-fuzz/crashes/<name>.
# Without clang there is nothing to build: it says so and succeeds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
if ! command -v clang++ > /dev/null; then
  echo "fuzz: clang++ is not installed; the fuzz targets are not built (scripts/deps.sh installs it)"
  exit 0
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXFIT_SANITIZE=ON -DHEXFIT_FUZZ=ON \
  -DHEXFIT_TESTS=OFF -DHEXFIT_BENCH=OFF -DHEXFIT_WERROR=ON > /dev/null
cmake --build "$build" --target fuzz_targets
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ "${1:-}" = "--smoke" ]; then
  exec ctest --test-dir "$build/fuzz" --output-on-failure --parallel "$(nproc)" --timeout 300
fi

seconds="${1:-60}"
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  names=($(ls fuzz/corpus))
fi
status=0
for name in "${names[@]}"; do
  target="$build/fuzz/${name}_fuzz"
  [ -x "$target" ] || { echo "fuzz: no target $name"; exit 2; }
  mkdir -p "$build/corpus/$name" "$build/crashes/$name"
  echo "== $name: ${seconds}s"
  # The game logs every refused input to stderr; closing it keeps the fuzzer's own report clear.
  set +e
  "$target" -max_total_time="$seconds" -timeout=30 -close_fd_mask=2 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name/" "$build/corpus/$name" "fuzz/corpus/$name" \
    > "$build/$name.log" 2>&1
  result=$?
  set -e
  grep -E "^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|peak_rss_mb)|broken:|SUMMARY" \
    "$build/$name.log" || true
  if [ $result -ne 0 ]; then
    echo "fuzz: $name stopped with status $result; its input is in $build/crashes/$name/, the log in $build/$name.log"
    status=1
  fi
done
exit $status
