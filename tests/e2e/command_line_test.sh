#!/usr/bin/env bash
# The command line and scripts as a user meets them: exit statuses and one-line messages.
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0; passes=0
check() {  # name, expected status, expected text in stderr (may be empty), command...
  local name="$1" want="$2" text="$3"; shift 3
  "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL $name: exit $got, wanted $want"; sed 's/^/  /' "$tmp/err" | head -5; fails=$((fails+1)); return
  fi
  if [ -n "$text" ] && ! grep -qF -- "$text" "$tmp/err"; then
    echo "FAIL $name: stderr lacks '$text'"; sed 's/^/  /' "$tmp/err" | head -5; fails=$((fails+1)); return
  fi
  if [ "$want" -eq 2 ] && [ "$(grep -c . "$tmp/err")" -ne 1 ]; then
    echo "FAIL $name: wanted one line of error"; cat "$tmp/err"; fails=$((fails+1)); return
  fi
  passes=$((passes+1))
}
run() { "$bin" --headless --data-dir "$tmp/data" --demo "$@"; }

# These run on the demonstration scene (--demo), which stays the same as the game grows.
printf 'wait 0.1\nexpect Canvas\nexpect Nowhere\n' >"$tmp/missing.script"
printf 'wait 0.1\nexpect Canvas\n\n# comment\ntap Hidden/Thing\n' >"$tmp/tap.script"
printf 'wait 0.1\nexpect-text Counter Taps: 5\n' >"$tmp/text.script"
printf 'frobnicate\n' >"$tmp/unknown.script"
printf 'wait 0.1\nexpect Canvas\nexpect-hidden Canvas\n' >"$tmp/hidden.script"
printf 'wait 0.1\ntap TapButton\nquit\nexpect Nowhere\n' >"$tmp/quit.script"

check "help"                0 ""                     run --help
check "unknown flag"        2 "unknown argument"     run --bogus
check "missing script"      2 "cannot read script"   run --script "$tmp/none.script"
check "script folder"       2 "cannot read script"   run --script "$tmp"
check "unwritable shot"     2 "cannot write screenshot" run --screenshot /proc/nope/x.png
check "shot is a folder"    2 "cannot write screenshot" run --screenshot "$tmp"
check "bad clock"           2 "--clock"              run --clock "2026-02-30 10:00:00"
check "bad seed"            2 "--seed"               run --seed minus
check "editor and level"    2 "--editor and --level" run --editor --level normal 1 1
check "bad level mode"      2 "--level"              run --level hard 1 1
check "short level"         2 "--level"              run --level normal 1
check "bad window scale"    2 "--window-scale"       run --window-scale 0
printf '{"params": {"ad_provider": 1}}' >"$tmp/bad-device.json"
printf '{"params": ' >"$tmp/cut-device.json"
check "no device profile"   2 "--device"             run --device
check "missing profile"     2 "cannot read the device profile" run --device "$tmp/none.json"
check "bad device profile"  2 "params.ad_provider must be a text" run --device "$tmp/bad-device.json"
check "cut device profile"  2 "not JSON"             run --device "$tmp/cut-device.json"
printf '{"promo_server": "file:///etc/"}' >"$tmp/file-promo.json"
check "promo server scheme" 2 "must be an http:// or https:// address" run --promo-server ftp://127.0.0.1/
check "promo server query"  2 "must not have a query" run --promo-server "http://127.0.0.1/?x=1"
check "profile promo server" 2 "must be an http:// or https:// address" run --device "$tmp/file-promo.json"
check "command line wins"   0 ""                     run --device "$tmp/file-promo.json" --promo-server http://127.0.0.1:1/ --frames 2
# A blank or a control character in the server's address is refused wherever it is given.
for bad in "http://127.0.0.1/a b/" $'http://127.0.0.1/a\tb/' $'http://127.0.0.1/\x01/' $'http://127.0.0.1/\x7f/'; do
  check "promo server $(printf '%q' "$bad")" 2 "a space or a control character" \
    run --promo-server "$bad" --frames 2
done
printf '{"promo_server": "http://127.0.0.1/a b/"}' >"$tmp/blank-promo.json"
printf '{"promo_server": "http://127.0.0.1/\\u0007/"}' >"$tmp/bell-promo.json"
for profile in blank-promo bell-promo; do
  check "profile $profile" 2 "a space or a control character" run --device "$tmp/$profile.json" --frames 2
done
printf 'wait 0.1\nexpect-call UMGameAgent.init\n' >"$tmp/call.script"
check "calls need a device" 1 "no simulated device"  run --script "$tmp/call.script"
check "unknown command"     2 "script line 1"        run --script "$tmp/unknown.script"
check "failed expect"       1 "script line 3"        run --script "$tmp/missing.script"
check "tap missing"         1 "script line 5"        run --script "$tmp/tap.script"
check "wrong text"          1 "script line 2"        run --script "$tmp/text.script"
check "expect-hidden"       1 "script line 3"        run --script "$tmp/hidden.script"
check "quit ends early"     0 ""                     run --script "$tmp/quit.script"
check "plain headless run"  0 ""                     run --frames 3 --screenshot "$tmp/shot.png"
[ -s "$tmp/shot.png" ] || { echo "FAIL no screenshot"; fails=$((fails+1)); }

# Scripts that are not a page of commands are refused before they fill memory.
head -c 2000000 /dev/zero | tr '\0' '#' >"$tmp/big.script"
check "script is a device"  2 "not a plain file"     run --script /dev/zero
check "script too large"    2 "larger than 1 MB"     run --script "$tmp/big.script"
check "endless piped script" 2 "larger than 1 MB"    run --script <(yes 'frames 1')
# Waits longer than an int of frames still wait (here until the run's own limit ends them).
printf 'wait 40000000\n' >"$tmp/wait.script"
printf 'wait-for Nowhere 40000000\n' >"$tmp/waitfor.script"
check "very long wait"      1 "did not finish"       env HEXFIT_SCRIPT_SECONDS=2 "$bin" --headless --data-dir "$tmp/data" --demo --script "$tmp/wait.script"
check "very long wait-for"  1 "did not finish"       env HEXFIT_SCRIPT_SECONDS=2 "$bin" --headless --data-dir "$tmp/data" --demo --script "$tmp/waitfor.script"
# Control characters in an echoed argument are escaped, so the error stays one line.
check "newline in argument" 2 "unknown argument '--bogus\nsecond'" run $'--bogus\nsecond'
check "newline in clock"    2 "--clock"              run --clock $'2026-12-22\n09:00:00'
# A screenshot that cannot be written fails the run; one sent to a device or link is written.
check "screenshot to a full device" 1 "cannot write screenshot" run --frames 2 --screenshot /dev/full
check "screenshot to stdout" 0 ""                    run --frames 2 --screenshot /dev/stdout
[ "$(head -c 4 "$tmp/out" | od -An -c | tr -d ' ')" = "211PNG" ] ||
  { echo "FAIL no PNG on stdout"; fails=$((fails+1)); }

# A data folder that cannot be had: the game runs on memory and says so in one line.
unusable() {  # name, command...
  local name="$1"; shift
  "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  if [ "$got" -ne 0 ] || [ "$(grep -c . "$tmp/err")" -ne 1 ] || ! grep -q "kept in memory only" "$tmp/err"; then
    echo "FAIL $name: exit $got, wanted 0 and one line saying so"; sed 's/^/  /' "$tmp/err" | head -5
    fails=$((fails+1)); return
  fi
  passes=$((passes+1))
}
long=$(printf 'x%.0s' $(seq 300))
ln -s loop "$tmp/loop"
echo x >"$tmp/plain"
game() { "$bin" --headless --demo --frames 2 "$@"; }
unusable "data dir name too long"     game --data-dir "$tmp/$long/data"
unusable "data dir through a file"    game --data-dir "$tmp/plain/data"
unusable "XDG_DATA_HOME in a loop"    env XDG_DATA_HOME="$tmp/loop" "$bin" --headless --demo --frames 2
unusable "HOME name too long"         env -u XDG_DATA_HOME HOME="$tmp/$long" "$bin" --headless --demo --frames 2
# A folder the user may not enter: root can enter any, so run as nobody where that can be done.
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if [ "$(id -u)" -eq 0 ] && "${nobody[@]}" "$bin" --help >/dev/null 2>&1; then
  mkdir -m 700 "$tmp/locked"
  unusable "data dir the user cannot enter" "${nobody[@]}" "$bin" --headless --demo --frames 2 --data-dir "$tmp/locked/data"
else
  echo "note: not run as nobody here; the unit tests cover a folder the user cannot enter"
fi
# Without a place for its store the player is told, once, over the game, which plays on.
printf 'wait 2\nexpect UITipNoSave\ntap UITipDailyLogin/OKBtn\nwait 1\ntap UITipNoSave/DoClose\nwait 1\nexpect-hidden UITipNoSave\nexpect UIHome\ntap UIHome/Play\nwait 1\nexpect-hidden UITipNoSave\n' >"$tmp/nosave.script"
check "told that progress is not kept" 0 "kept in memory only" \
  "$bin" --headless --data-dir "$tmp/plain/data" --seed 1 --clock "2026-12-22 09:00:00" \
  --script "$tmp/nosave.script"
# No display and no video driver asked for: no invisible window left running, but the headless
# run, which ends with its frames and says why it was chosen.
check "no display"          0 "running headless" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 \
  "$bin" --data-dir "$tmp/data" --demo --frames 3
echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
