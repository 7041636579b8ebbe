#!/usr/bin/env bash
# Runs one script through the real binary, headless, in a fresh data folder.
# A script's second line may name extra arguments: "# args: --demo".
# A line "# device: devices/NAME.json" runs it on a simulated Android device with that profile
# (beside this file); the development server is started for the run on a free port, serving the
# sample promotion drawn at build time (promo/ beside the binary) under /static/, and every
# "@SERVER@" in the profile becomes its address.
# "@SERVER@" in the script becomes the server's address too.
# A line "# restart" ends one run and starts the next on the same data folder, as a player who
# closes the game and opens it again; each run starts with the same clock (a run that needs
# another day sets it with `clock` before the home appears).
# After the last run:
#   "# expect-requests N PATH"   the server answered exactly N requests, over all runs, for
#                                paths that start with PATH
#   "# expect-log N TEXT"        exactly N lines of the game's log, over all runs, hold TEXT
# and, always, no unfinished download (a temporary file) is left in the data folder's cache.
set -u
bin="$1"; script="$2"
args=$(sed -n '2s/^# args: //p' "$script")
data=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$data"
}
trap cleanup EXIT
device=$(sed -n 's/^# device: //p' "$script" | head -1)
if [ -n "$device" ]; then
  "$(dirname "$bin")/hexfit-devserver" --port-file "$data/port" --static "$(dirname "$bin")/promo" \
    >"$data/devserver.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$data/port" ] && break; sleep 0.05; done
  [ -s "$data/port" ] || { echo "the development server did not start"; cat "$data/devserver.log"; exit 1; }
  sed "s|@SERVER@|http://127.0.0.1:$(cat "$data/port")|g" "$(dirname "$script")/$device" >"$data/device.json"
  args="$args --device $data/device.json"
fi
server_address=""
[ -n "$server_pid" ] && server_address="http://127.0.0.1:$(cat "$data/port")"
sed "s|@SERVER@|$server_address|g" "$script" |
  awk -v dir="$data" 'BEGIN { n = 1 } /^# restart[[:space:]]*$/ { n++; next } { print > (dir "/part" n ".script") }'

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

failed=0
while read -r count path; do
  got=$(grep -c "^devserver: GET $path" "$data/devserver.log" 2>/dev/null)
  if [ "${got:-0}" -ne "$count" ]; then
    echo "the server was asked $got times for $path*, not $count"
    grep "^devserver: GET" "$data/devserver.log" 2>/dev/null | sed 's/^/  /'
    failed=1
  fi
done < <(sed -n 's/^# expect-requests \([0-9]*\) \(.*\)$/\1 \2/p' "$script")
while read -r count text; do
  got=$(cat "$data"/hexfit.log.1 "$data"/hexfit.log 2>/dev/null | grep -cF -- "$text")
  if [ "${got:-0}" -ne "$count" ]; then
    echo "the log holds $got lines with \"$text\", not $count"
    failed=1
  fi
done < <(sed -n 's/^# expect-log \([0-9]*\) \(.*\)$/\1 \2/p' "$script")
left=$(find "$data/cache" -name '*.tmp-*' 2>/dev/null)
if [ -n "$left" ]; then
  echo "unfinished downloads were left in the cache: $left"
  failed=1
fi
exit $failed
