#!/usr/bin/env bash
# The browser test as the test suite runs it: the web build brought up to date (quick when it
# is), the browser driver installed, then tests/web/browser_test.js on the page.
#   run_browser_test.sh OUT_DIR [PROMOTION_DIR]   (screenshots go to OUT_DIR; PROMOTION_DIR is a
#                                                 native build's sample promotion)
# Exit status 77 (skipped) only when Chromium cannot start; anything else missing fails.
set -euo pipefail
out=$(realpath -m "${1:?run_browser_test.sh needs a folder for the screenshots}")
cd "$(dirname "$0")/../.."
if ! command -v emcc >/dev/null || ! command -v chromium >/dev/null; then
  echo "the web build's tools are missing: run bash scripts/deps.sh --web (scripts/test.sh does)" >&2
  exit 1
fi
bash scripts/web.sh --build >"$out.build.log" 2>&1 || { tail -20 "$out.build.log"; exit 1; }
bash tests/web/browser_tools.sh
NODE_PATH=$PWD/build-web/node/node_modules exec node tests/web/browser_test.js build-web/game/page "$out" "${2:-}"
