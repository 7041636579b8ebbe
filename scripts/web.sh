#!/usr/bin/env bash
# Hexfit in the browser (WebAssembly). Installs what is missing, builds the C libraries once into
# build-web/deps (again only when their versions change), builds the game and serves the page
# on 127.0.0.1 with the headers it needs, printing the address to open.
#
#   bash scripts/web.sh              # build and serve (Ctrl-C stops the server)
#   bash scripts/web.sh --port N     # serve on port N (default 8080; 0 picks a free one)
#   bash scripts/web.sh --build      # build only; the page is in build-web/page
#   bash scripts/web.sh --dist DIR   # build and write the files a web host serves into DIR
set -euo pipefail
cd "$(dirname "$0")/.."
mode=serve
port=8080
dist=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) mode=build ;;
    --dist) mode=dist; dist=${2:?--dist needs a folder}; shift ;;
    --port) port=${2:?--port needs a number}; shift ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/deps.sh --web
build=build-web
# Debian's Node.js ignores Debian's node modules unless told where they are, and emcc's
# optimiser needs one of them (acorn).
export NODE_PATH=/usr/share/nodejs
started=$(date +%s)
bash scripts/web_libs.sh "$build"
# emcmake's own emulator flag is one that this Node.js refuses; node itself runs what it must.
if [ ! -f "$build/game/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$build/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DHEXFIT_WEB_DEPS="$(realpath "$build/deps")" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
fi
cmake --build "$build/game" --parallel "$(nproc)"
echo "web: built in $(($(date +%s) - started)) s; the page is in $build/game/page"

headers="Cross-Origin-Opener-Policy: same-origin
Cross-Origin-Embedder-Policy: require-corp"
case "$mode" in
  build) ;;
  dist)
    mkdir -p "$dist"
    cp -r "$build/game/page/." "$dist/"
    rm -f "$dist/stamp"
    cat <<EOF
web: the page is in $dist. The host must send these headers with every file (the game's
threads need a cross-origin isolated page), serve .wasm as application/wasm and the manifest
as application/manifest+json; serving over https lets browsers install it and keep it offline:
$headers
EOF
    ;;
  serve)
    exec python3 scripts/web_serve.py --root "$build/game/page" --port "$port"
    ;;
esac
