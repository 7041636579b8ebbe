#!/usr/bin/env bash
# Times the level tools in a Release build: the generator writing a scratch copy of the catalogue,
# the verifier over the shipped files, and the byte-for-byte rebuild of every chapter.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build-lvl-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXFIT_TESTS=OFF -DHEXFIT_BENCH=OFF >/dev/null
cmake --build "$build" --target levelgen levelverify >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "== levelgen (scratch folder)"
/usr/bin/time -f "%e s wall, %U s user" "$build/tools/levelgen/levelgen" --out "$scratch" | tail -1
echo "== levelverify"
/usr/bin/time -f "%e s wall, %U s user" "$build/tools/levelgen/levelverify" | tail -3
echo "== levelverify --regen-all"
/usr/bin/time -f "%e s wall, %U s user" "$build/tools/levelgen/levelverify" --regen-all | tail -1
