#!/usr/bin/env bash
# N SIGKILLs of the real game at random moments while it plays (wins with solve and Next, rewards
# claimed, rotate modes bought, daily puzzles won; on the simulated device videos' hints, install
# rewards and share gifts), each followed by an integrity check of its store, checks that every
# win, reward and purchase is whole or not there at all, that every reward the player was shown
# is stored exactly once, and a restart that must show everything committed before the kill. A
# share of the kills is aimed at the store's own syncs (crash_stop.c, preloaded). The work is
# done by crash.py beside this (the device's side by crash_device.py).
#
#   scripts/crash.sh N [--binary PATH] [--seed S] [--keep DIR] [--quiet]
#
# PATH defaults to build/hexfit, else build-asan/hexfit.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -ge 1 ] || { echo "usage: scripts/crash.sh N [--binary PATH] [--seed S] [--keep DIR]" >&2; exit 2; }
exec python3 "$here/crash.py" "$@"
