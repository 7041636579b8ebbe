#!/usr/bin/env bash
# `cpack -G DEB` makes a package whose dependencies come from the program's libraries (plus the
# fonts), which holds the whole installed tree under /usr with the program in /usr/games (and the
# menu entry starting it there), the copyright and changelog Debian asks for, passes lintian with
# no error, and whose unpacked program plays.
#   deb_test.sh CPACK BUILD_DIR
set -u
cpack="$1"; build="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/play_level_one.sh"

command -v dpkg-deb > /dev/null || { echo "no dpkg-deb here; nothing to check"; exit 0; }
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/hexfit_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { cat "$work/cpack.log"; fail "no hexfit_*.deb made"; }

info=$(dpkg-deb -I "$deb")
depends=$(printf '%s\n' "$info" | sed -n 's/^ Depends: //p')
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 \
  libsqlite3-0 libcurl4 fonts-dejavu-core fonts-quicksand fonts-lato; do
  printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$package\b" ||
    { printf '%s\n' "$info"; fail "Depends lacks $package"; }
done
printf '%s\n' "$info" | grep -q "^ Package: hexfit$" || fail "not named hexfit"
printf '%s\n' "$info" | grep -q "^ Section: games$" || fail "not in games"

contents=$(dpkg-deb -c "$deb")
for file in ./usr/games/hexfit ./usr/share/hexfit/content/Level/1_3_5.txt \
  ./usr/share/doc/hexfit/copyright ./usr/share/doc/hexfit/changelog.gz \
  ./usr/share/applications/com.velmar.hexfit.desktop \
  ./usr/share/metainfo/com.velmar.hexfit.metainfo.xml \
  ./usr/share/icons/hicolor/256x256/apps/com.velmar.hexfit.png; do
  printf '%s\n' "$contents" | grep -q " $file$" || { printf '%s\n' "$contents"; fail "no $file"; }
done

dpkg-deb -x "$deb" "$work/root"
grep -qx "Exec=/usr/games/hexfit" "$work/root/usr/share/applications/com.velmar.hexfit.desktop" ||
  fail "the menu entry does not start /usr/games/hexfit"
if command -v lintian > /dev/null; then
  # Errors fail; the warnings that stay are listed, with why, in the README.
  lintian --allow-root "$deb" > "$work/lintian.txt" 2>&1
  grep -q "^E: " "$work/lintian.txt" && { cat "$work/lintian.txt"; fail "lintian finds errors"; }
  sed 's/^/lintian: /' "$work/lintian.txt"
else
  echo "no lintian here; the package is not linted"
fi
play_level_one "$work/root/usr/games/hexfit"
echo "package $(basename "$deb") depends on: $depends"
