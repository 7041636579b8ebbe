#!/usr/bin/env bash
# Runs one script through the real binary, headless, in a fresh data folder.
set -u
bin="$1"; script="$2"
# A script's second line may name extra arguments: "# args: --demo".
args=$(sed -n '2s/^# args: //p' "$script")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$bin" --headless --data-dir "$data" --seed 1 --clock "2026-12-22 09:00:00" \
  --script "$script" --screenshot "$data/last.png" $args
status=$?
if [ $status -ne 0 ]; then echo "script $(basename "$script") exited $status"; exit 1; fi
[ -s "$data/last.png" ] || { echo "no screenshot written"; exit 1; }
