#!/usr/bin/env bash
# Starts in unusual data folders, through the real binary: what was stored is shown and kept.
#   - a read-only folder: the stored hints are shown (not a fresh store's 5), the notice says
#     nothing can be saved, and the file is left exactly as it was;
#   - a plain file named "cache": the store beside it is used as ever, with one warning;
#   - a named pipe in place of prefs.sqlite, hexfit.log or cache/ui-images.cache: the game starts
#     (it would wait in open() for good), says so, and plays;
#   - a second copy on a folder in use: one line, exit 1, the first copy's wins all stored; once
#     the first is killed, the next start works at once.
# Root ignores permissions, so the read-only start runs as an unprivileged user (setpriv).
set -u
bin="$1"
tmp=$(mktemp -d)
chmod 755 "$tmp"
first_pid=""
cleanup() {
  [ -n "$first_pid" ] && kill -9 "$first_pid" 2>/dev/null
  chmod -R u+w "$tmp" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fails=0; passes=0
fail() { echo "FAIL $1"; [ -n "${2:-}" ] && sed 's/^/  /' "$2" | tail -8; fails=$((fails+1)); }
pass() { passes=$((passes+1)); }
game() {  # data folder, script text, more arguments...; stderr goes to $tmp/err
  local data="$1" text="$2"; shift 2
  printf '%b' "$text" >"$tmp/run.script"
  timeout 120 "$bin" --headless --data-dir "$data" --seed 1 --clock "2026-12-22 09:00:00" \
    --script "$tmp/run.script" "$@" >"$tmp/out" 2>"$tmp/err"
}
stored() {  # data folder, key: the stored text
  python3 -c 'import sqlite3,sys
c = sqlite3.connect("file:" + sys.argv[1] + "/prefs.sqlite?mode=ro", uri=True)
r = c.execute("SELECT value FROM prefs WHERE key = ?", (sys.argv[2],)).fetchone()
print(r[0] if r else "")' "$1" "$2"
}
level=(--level normal 2 1)

# --- a read-only folder
data="$tmp/readonly"
game "$data" 'prepare hints 37\nprepare stars 3\nwait 1\nexpect-text UIGame/uiLevelTipNum 37\n' "${level[@]}" ||
  fail "storing 37 hints" "$tmp/err"
before=$(cat "$data"/prefs.sqlite* | sha256sum)
chmod 555 "$data" "$data/cache"; chmod 444 "$data"/prefs.sqlite* "$data"/hexfit.log* "$data"/cache/* 2>/dev/null
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$tmp" "$data/.."
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
printf 'wait 1\nexpect-text UIGame/uiLevelTipNum 37\nexpect UITipNoSave\ntap UITipNoSave/DoClose\nwait 1\ntap UIGame/HitTip\nexpect-text UIGame/uiLevelTipNum 36\n' >"$tmp/ro.script"
chmod 644 "$tmp/ro.script"
"${as_player[@]}" timeout 120 "$bin" --headless --data-dir "$data" --seed 1 \
  --clock "2026-12-22 09:00:00" --script "$tmp/ro.script" "${level[@]}" >"$tmp/out" 2>"$tmp/err"
status=$?
if [ $status -ne 0 ]; then fail "read-only folder: the run exited $status" "$tmp/err"
elif ! grep -q "cannot be written" "$tmp/err"; then fail "read-only folder: nothing said the store cannot be written" "$tmp/err"
elif [ "$(cat "$data"/prefs.sqlite* | sha256sum)" != "$before" ]; then fail "read-only folder: the store changed"
else pass; fi
chmod -R u+w "$data"
game "$data" 'wait 1\nexpect-text UIGame/uiLevelTipNum 37\n' "${level[@]}" ||
  fail "read-only folder: the stored hints are not there afterwards" "$tmp/err"

# --- a plain file named cache
data="$tmp/cachefile"
game "$data" 'prepare hints 21\nwait 1\n' "${level[@]}" || fail "storing 21 hints" "$tmp/err"
rm -rf "$data/cache"; echo "not a folder" >"$data/cache"
if ! game "$data" 'wait 1\nexpect-text UIGame/uiLevelTipNum 21\n' "${level[@]}"; then
  fail "cache file: the stored hints are not shown" "$tmp/err"
elif [ "$(grep -c "Cache folder" "$tmp/err")" -ne 1 ] || grep -q "^\[error\]" "$tmp/err"; then
  fail "cache file: wanted one warning and no error" "$tmp/err"
else pass; fi

# --- named pipes where the game opens files
for name in prefs.sqlite hexfit.log cache/ui-images.cache; do
  data="$tmp/pipe-$(basename "$name")"
  mkdir -p "$data/cache"
  mkfifo "$data/$name"
  if ! game "$data" 'wait 1\nexpect UIGame\n' "${level[@]}"; then
    fail "a named pipe as $name: the game did not start and play (exit $?)" "$tmp/err"
  elif ! grep -q "named pipe" "$tmp/err"; then
    fail "a named pipe as $name: nothing said so" "$tmp/err"
  else pass; fi
done

# --- two copies
data="$tmp/twice"
printf 'prepare stars 6\nwait-for UIGame\nwait-for NeverShown 100\n' >"$tmp/first.script"
"$bin" --headless --data-dir "$data" --seed 1 --clock "2026-12-22 09:00:00" \
  --script "$tmp/first.script" "${level[@]}" >/dev/null 2>"$tmp/first.err" &
first_pid=$!
for _ in $(seq 600); do
  grep -q "first frame presented" "$data/hexfit.log" 2>/dev/null && break
  sleep 0.1
done
wins=$(stored "$data" DataGameModeProgressSave)
game "$data" 'wait 1\n' "${level[@]}"
status=$?
if [ $status -ne 1 ]; then fail "second copy: exit $status, wanted 1" "$tmp/err"
elif [ "$(cat "$tmp/err")" != "Hexfit is already running with this data folder" ]; then
  fail "second copy: wanted the one line" "$tmp/err"
elif [ "${wins:0:3}" != "[6," ] || [ "$(stored "$data" DataGameModeProgressSave)" != "$wins" ]; then
  fail "second copy: the first copy's wins are not all stored ($wins)"
else pass; fi
kill -9 "$first_pid"; wait "$first_pid" 2>/dev/null; first_pid=""
if ! game "$data" 'wait 1\nexpect UIGame\n' "${level[@]}"; then
  fail "after the first copy was killed, a new start did not work" "$tmp/err"
elif [ "${wins}" != "$(stored "$data" DataGameModeProgressSave)" ]; then
  fail "after the kill the wins changed"
else pass; fi

echo "$passes passed, $fails failed"
[ $fails -eq 0 ]
