# Shared by the install tests: plays level 1 with a given program to its score dialog, from a
# folder of its own, on a fresh data folder. Sourced; `work` is the test's scratch folder.
play_level_one() {
  local program="$1" run="$work/run-$RANDOM"
  mkdir -p "$run/elsewhere" "$run/data"
  cat > "$run/win.script" <<'SCRIPT'
wait-for UIGame
wait 1
solve
wait-for UITipScore
expect-text UITipScore/mPresentStarProgress 1/60
SCRIPT
  (cd "$run/elsewhere" && "$program" --headless --data-dir "$run/data" --seed 1 \
    --clock "2026-12-22 09:00:00" --level normal 1 1 --script "$run/win.script") \
    > "$run/out.txt" 2>&1
  local status=$?
  if [ $status -ne 0 ]; then
    cat "$run/out.txt"
    fail "$program did not play level 1 to its score dialog (exit $status)"
  fi
}

fail() {
  echo "FAIL: $*"
  exit 1
}
