#!/usr/bin/env bash
# `cmake --install` gives a complete game under a prefix of our choosing: the program, its levels,
# the menu entry, the software centre's description and the icon in every size. A copy of that
# tree moved elsewhere plays level 1, started from another folder; the same copy without its
# levels stops with a clear message and status 1, although the source tree still has them.
#   install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -u
cmake="$1"; build="$2"; source="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/play_level_one.sh"

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }

id=com.velmar.hexfit
[ -x "$prefix/games/hexfit" ] || fail "no games/hexfit"
grep -qx "Exec=$prefix/games/hexfit" "$prefix/share/applications/$id.desktop" ||
  fail "the menu entry does not start $prefix/games/hexfit"
shipped=$(ls "$source/content/Level" | wc -l)
installed=$(ls "$prefix/share/hexfit/content/Level" | wc -l)
[ "$shipped" -gt 0 ] && [ "$installed" -eq "$shipped" ] ||
  fail "$installed of $shipped level files installed"
cmp -s "$source/content/Level/1_3_5.txt" "$prefix/share/hexfit/content/Level/1_3_5.txt" ||
  fail "the installed level file differs from the shipped one"
[ -f "$prefix/share/applications/$id.desktop" ] || fail "no desktop entry"
[ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo"
for size in 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no $size px icon"
  # A PNG of that size: the signature, then the header's width and height.
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
  [ $((16#${header:32:8})) -eq "$size" ] && [ $((16#${header:40:8})) -eq "$size" ] ||
    fail "$icon is not $size x $size"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry invalid"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > "$work/as.log" 2>&1 ||
    { cat "$work/as.log"; fail "metainfo invalid"; }
  grep -q "<release version=\"[0-9]" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no release version"
fi

# The installed tree moved away from where it was installed: the program finds its levels from
# its own folder, not from the build.
cp -a "$prefix" "$work/moved"
play_level_one "$work/moved/games/hexfit"

# The same tree without its levels must not start empty.
cp -a "$prefix" "$work/broken"
rm -rf "$work/broken/share/hexfit/content"
(cd "$work" && "$work/broken/games/hexfit" --headless --frames 1) > "$work/broken.txt" 2>&1
status=$?
[ $status -eq 1 ] || { cat "$work/broken.txt"; fail "a game without levels exited $status, not 1"; }
grep -q "levels are missing" "$work/broken.txt" || { cat "$work/broken.txt"; fail "no clear message"; }
grep -q "$work/broken/share/hexfit/content" "$work/broken.txt" ||
  { cat "$work/broken.txt"; fail "the message does not say where it looked"; }
[ "$(wc -l < "$work/broken.txt")" -eq 1 ] || { cat "$work/broken.txt"; fail "more than one line"; }
echo "installed game complete, relocatable, and refuses to start without levels"
