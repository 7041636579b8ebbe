#!/usr/bin/env bash
# Runs one script through the real binary, headless, in a fresh data folder.
# A script's second line may name extra arguments: "# args: --demo".
# A line "# restart" ends one run and starts the next on the same data folder, as a player who
# closes the game and opens it again; each run starts with the same clock (a run that needs
# another day sets it with `clock` before the home appears).
set -u
bin="$1"; script="$2"
args=$(sed -n '2s/^# args: //p' "$script")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
awk -v dir="$data" 'BEGIN { n = 1 } /^# restart[[:space:]]*$/ { n++; next } { print > (dir "/part" n ".script") }' "$script"
for part in $(ls "$data"/part*.script | sort -V); do
  "$bin" --headless --data-dir "$data" --seed 1 --clock "2026-12-22 09:00:00" \
    --script "$part" --screenshot "$data/last.png" $args
  status=$?
  if [ $status -ne 0 ]; then
    echo "script $(basename "$script") ($(basename "$part")) exited $status"
    exit 1
  fi
  [ -s "$data/last.png" ] || { echo "no screenshot written"; exit 1; }
  rm -f "$data/last.png"
done
