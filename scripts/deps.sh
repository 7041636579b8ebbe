#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
#   --web   also what the browser build and its tests need: Emscripten, the tools that unpack
#           and prepare the libraries' Debian sources, Chromium for the tests
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-quicksand fonts-lato
  xvfb xauth python3
  libcpp-httplib-dev libssl-dev openssl libxxhash-dev time
  clang libclang-rt-dev desktop-file-utils appstream lintian
)
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten tcl dpkg-dev chromium)
  # Debian's npm only where no Node.js brought its own (another one's npm would clash with it).
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
