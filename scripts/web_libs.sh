#!/usr/bin/env bash
# Builds the C libraries the web build links (SDL2, SDL2_ttf, SDL2_image, FreeType, SQLite) for
# WebAssembly with Emscripten, from Debian's source packages, into one prefix:
#
#   bash scripts/web_libs.sh BUILD_DIR      # the prefix is BUILD_DIR/deps
#
# The prefix is kept and built again only when a source package's version, the compiler or this
# script changes; its stamp file says what it was built from. Emscripten's own "ports" download
# from the internet, so none is used: each library is compiled here straight from its sources
# with a fixed configuration of our own (one ninja file for all five, every core busy), which
# takes seconds where their configure scripts took minutes. Threads are on in every library,
# since the game's workers need them and wasm-ld refuses to mix objects with and without them.
#
# Sources come through apt with a private sources list that names the deb-src side of the
# mirror this machine already uses, so the system's apt set-up is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-web}")
prefix=$out/deps
work=$out/deps-src
packages=(libsdl2 libsdl2-ttf libsdl2-image freetype sqlite3)
jobs=$(nproc)

say() { echo "web libs: $*"; }

# --- the source packages' index, private to this build folder
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
: >"$apt_dir/none"
system_sources=/etc/apt/sources.list.d/debian.sources
if [ ! -f "$system_sources" ]; then
  say "no $system_sources to read the mirror from"
  exit 1
fi
sed -E 's/^Types:.*$/Types: deb-src/' "$system_sources" >"$apt_dir/parts/debian-src.sources"
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::sourcelist "$apt_dir/none";
Dir::Etc::sourceparts "$apt_dir/parts";
Dir::State::Lists "$apt_dir/lists";
Debug::NoLocking "1";
APT::Sandbox::User "root";
EOF
papt() { APT_CONFIG="$apt_dir/apt.conf" "$@"; }
# Output is kept out of sight: it names the mirror, which stays out of logs.
if ! papt apt-get update -qq >"$apt_dir/update.log" 2>&1; then
  if [ -f "$prefix/stamp" ]; then
    say "the source index could not be refreshed; keeping the libraries built before"
    exit 0
  fi
  say "the source index could not be fetched (see $apt_dir/update.log)"
  exit 1
fi
versions=""
for p in "${packages[@]}"; do
  v=$(papt apt-cache showsrc "$p" 2>/dev/null | awk '/^Version:/{print $2}' | sort -V | tail -1)
  if [ -z "$v" ]; then
    say "no source package $p"
    exit 1
  fi
  versions+="$p=$v "
done
emcc_version=$(emcc --version | head -1)
stamp="$versions| $emcc_version | $(sha256sum "$0" | cut -c1-16)"
if [ -f "$prefix/stamp" ] && [ "$(cat "$prefix/stamp")" = "$stamp" ]; then
  say "up to date ($versions)"
  exit 0
fi
started=$(date +%s)
say "building $versions"

# --- sources
rm -rf "$work/src" "$prefix"
mkdir -p "$work/dl" "$work/src" "$prefix/include" "$prefix/lib"
(cd "$work/dl" && rm -f ./* 2>/dev/null || true
 papt apt-get source --download-only -qq ${versions} >"$apt_dir/source.log" 2>&1) || {
  say "downloading the sources failed (see $apt_dir/source.log)"
  exit 1
}
for dsc in "$work"/dl/*.dsc; do
  name=$(basename "$dsc" .dsc)
  dpkg-source --no-check -x "$dsc" "$work/src/${name%%_*}" >/dev/null
done
sdl=$work/src/libsdl2 ttf=$work/src/libsdl2-ttf img=$work/src/libsdl2-image
ft=$work/src/freetype sq=$work/src/sqlite3

# SQLite's single-file form is generated on the host (with tclsh) from its source tree.
(cd "$sq" && ./configure --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)

# FreeType with only what a TrueType font needs; no zlib (WOFF fonts are never read here).
cat >"$work/ft_modules.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF
cat >"$work/ft_options.h" <<'EOF'
#include <freetype/config/ftoption.h>
#undef FT_CONFIG_OPTION_USE_ZLIB
EOF

# --- one ninja file for every object of every library
common="-O2 -pthread -w"
ninja_file=$work/build.ninja
{
  # Ninja keeps its log in the build folder, not wherever it was started.
  echo "builddir = $work"
  echo "rule cc"
  echo "  command = emcc \$flags -c \$in -o \$out"
  echo "rule ar"
  echo "  command = rm -f \$out && emar rcs \$out \$in"
} >"$ninja_file"
# lib NAME FLAGS FILE... : one static library from these sources
lib() {
  local name=$1 flags=$2
  shift 2
  local objs=()
  for f in "$@"; do
    local o="$work/obj/$name/${f#"$work/src/"}.o"
    echo "build $o: cc $f"
    echo "  flags = $common $flags"
    objs+=("$o")
  done
  echo "build $prefix/lib/lib$name.a: ar ${objs[*]}"
}
sdl_dirs="src src/atomic src/audio src/audio/emscripten src/audio/dummy src/audio/disk src/cpuinfo
  src/dynapi src/events src/file src/filesystem/emscripten src/haptic src/haptic/dummy
  src/joystick src/joystick/emscripten src/joystick/virtual src/libm src/loadso/dlopen src/locale
  src/locale/emscripten src/misc src/misc/emscripten src/power src/power/emscripten src/render
  src/render/opengles2 src/render/software src/sensor src/sensor/dummy src/stdlib src/thread
  src/thread/pthread src/timer src/timer/unix src/video src/video/emscripten src/video/dummy
  src/video/yuv2rgb"
sdl_srcs=()
for d in $sdl_dirs; do sdl_srcs+=("$sdl/$d"/*.c); done
{
  lib SDL2 "-I$sdl/include" "${sdl_srcs[@]}"
  lib freetype "-DFT2_BUILD_LIBRARY -I$ft/include -DFT_CONFIG_MODULES_H='\"$work/ft_modules.h\"' \
-DFT_CONFIG_OPTIONS_H='\"$work/ft_options.h\"'" \
    "$ft"/src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftbitmap,ftglyph,ftstroke,ftsynth,ftmm}.c \
    "$ft"/src/{truetype/truetype,sfnt/sfnt,smooth/smooth,autofit/autofit,psnames/psnames}.c \
    "$ft"/src/raster/raster.c
  lib SDL2_ttf "-I$sdl/include -I$ft/include -DTTF_USE_HARFBUZZ=0" "$ttf/SDL_ttf.c"
  # stb_image reads PNG and JPEG and miniz writes PNG: neither libpng nor libjpeg is needed. The
  # other formats' files give the stubs that say they are not there.
  img_srcs=()
  for f in "$img"/IMG*.c; do [ "$(basename "$f")" = IMG_WIC.c ] || img_srcs+=("$f"); done
  lib SDL2_image "-I$sdl/include -DUSE_STBIMAGE -DLOAD_PNG -DLOAD_JPG -DSDL_IMAGE_SAVE_JPG=0" \
    "${img_srcs[@]}"
  lib sqlite3 "-DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0" \
    "$sq/sqlite3.c"
} >>"$ninja_file"
ninja -f "$ninja_file" -j "$jobs" >"$work/ninja.log" 2>&1 || {
  tail -30 "$work/ninja.log"
  say "compiling failed (see $work/ninja.log)"
  exit 1
}

# --- headers where the game looks for them (as SDL's own pkg-config would say)
mkdir -p "$prefix/include/SDL2"
cp "$sdl"/include/*.h "$prefix/include/SDL2/"
cp "$ttf/SDL_ttf.h" "$img/SDL_image.h" "$prefix/include/SDL2/"
cp -r "$ft/include/." "$prefix/include/freetype2/"
cp "$sq/sqlite3.h" "$sq/sqlite3ext.h" "$prefix/include/"
# Header-only libraries the game uses, as the native build has them from Debian.
cp -r /usr/include/nlohmann "$prefix/include/"
cp /usr/include/xxhash.h "$prefix/include/"
echo "$stamp" >"$prefix/stamp"
say "done in $(($(date +%s) - started)) s"
