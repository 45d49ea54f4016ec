#!/usr/bin/env bash
# Cross-builds the SDL2 libraries the game's other builds link, static, from
# Debian 12's own source packages: FreeType, SDL2, SDL2_image (its built-in
# PNG loader only, no libpng or zlib) and SDL2_ttf (on that FreeType, no
# harfbuzz, with the project's glyph-placement patch, so that text is drawn
# to the pixel as the native SDL_ttf 2.0 draws it).
#
#   scripts/sdl2-libs.sh TARGET [--unpatched]
#     web           WebAssembly, with Debian's emscripten
#     windows       64-bit Windows, with Debian's mingw-w64 (cmake/mingw-w64-x86_64.cmake)
#     native-check  this machine: FreeType, SDL2 and SDL2_ttf only, for the
#                   text comparison with the native SDL_ttf (tests/text_match)
#     --unpatched   SDL2_ttf as Debian ships it (to see what the patch mends)
#
# Installs its toolchain with apt, then prints, on its last line, the folder
# that holds the libraries (include/, lib/, lib/cmake/):
#   ${XDG_CACHE_HOME:-~/.cache}/kerbwick/libs/TARGET-KEY
# KEY is a hash of the source packages' versions, the toolchain's version,
# the build flags and the patch. Every library is kept on its own under
# libs/parts/, keyed by the same things and the keys of the libraries it
# links, so a changed key rebuilds only what depends on it; with nothing
# changed nothing is built (nor fetched). The source packages are fetched
# with `apt-get source` through a private apt configuration (its own source
# list with deb-src entries for bookworm, its own lists and cache under
# kerbwick/apt): the machine's apt sources are never changed. Build logs are
# kept under kerbwick/work/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

usage() { echo "usage: $0 web|windows|native-check [--unpatched]" >&2; exit 2; }
target="${1:-}"
patched=1
case "${2:-}" in
"") ;;
--unpatched) patched=0 ;;
*) usage ;;
esac
case "$target" in
web | windows | native-check) ;;
*) usage ;;
esac

cache="${XDG_CACHE_HOME:-$HOME/.cache}/kerbwick"
jobs=2
patch_file="$root/scripts/patches/sdl2-ttf-glyph-placement.patch"
mingw_toolchain="$root/cmake/mingw-w64-x86_64.cmake"
mkdir -p "$cache/libs/parts" "$cache/sources" "$cache/work"

say() { echo "sdl2-libs: $*" >&2; }

# One run at a time: another checkout's run may share the cache (the private
# apt lists, the sources, the libraries).
exec 9>"$cache/.lock"
if ! flock -n 9; then
    say "waiting for another run to finish"
    flock 9
fi

# --- The toolchain -----------------------------------------------------------
packages=(cmake make dpkg-dev xz-utils)
case "$target" in
web) packages+=(emscripten) ;;
windows) packages+=(g++-mingw-w64-x86-64) ;;
native-check) packages+=(g++ pkg-config) ;;
esac
"$root/scripts/apt-install.sh" --missing --no-recommends "${packages[@]}" >&2
# Debian's emscripten finds its node modules (acorn and the rest) there.
export NODE_PATH=/usr/share/nodejs
case "$target" in
web) toolchain_id="emscripten $(dpkg-query -W -f='${Version}' emscripten); $(emcc --version | head -1)" ;;
windows) toolchain_id="$(x86_64-w64-mingw32-gcc-posix --version | head -1); $(sha256sum <"$mingw_toolchain")" ;;
native-check) toolchain_id="$(gcc --version | head -1)" ;;
esac
toolchain_id+="; $(cmake --version | head -1)"

# --- The source packages, through a private apt configuration ----------------
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
# The machine's own Debian 12 archives (as its apt reaches them), for sources.
# apt names only the archives whose lists it has read.
archives() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' | sort -u |
        awk '$2 ~ /^bookworm(-updates|-security)?$/ {
            print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " $1 " " $2 " main" }'
}
archives >"$apt_dir/sources.list.new"
if [ ! -s "$apt_dir/sources.list.new" ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q >&2
    archives >"$apt_dir/sources.list.new"
fi
if [ ! -s "$apt_dir/sources.list.new" ]; then
    say "the machine's apt knows no Debian 12 (bookworm) archive to take sources from"
    exit 1
fi
mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
# The lists are read again once a day; without the network the last ones do.
if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 -print -quit)" ]; then
    apt-get "${apt_opts[@]}" update -q >"$apt_dir/update.log" 2>&1 ||
        say "could not read the source lists again (see $apt_dir/update.log); using the last ones"
fi

# The .dsc file name of the version apt would fetch now: it names the version.
# (Asked in an empty folder: apt prints no address for a file already there.)
declare -A dsc
mkdir -p "$apt_dir/empty"
for src in freetype libsdl2 libsdl2-image libsdl2-ttf; do
    dsc[$src]=$(cd "$apt_dir/empty" && apt-get "${apt_opts[@]}" source -q --print-uris "$src" 2>/dev/null |
        awk '$2 ~ /\.dsc$/ {print $2}')
    if [ -z "${dsc[$src]}" ]; then
        say "no source package $src in $apt_dir/sources.list"
        exit 1
    fi
done

# Unpacks source package $1 (with Debian's patches) into folder $2.
unpack() {
    local src=$1 into=$2 file=${dsc[$1]}
    if [ ! -f "$cache/sources/$file" ]; then
        say "fetching the source package $src"
        (cd "$cache/sources" && apt-get "${apt_opts[@]}" source -q --download-only "$src" >&2)
    fi
    rm -rf "$into"
    mkdir -p "$(dirname "$into")"
    # dpkg-source leaves copies of the tarballs beside the folder: not kept.
    (cd "$cache/sources" && dpkg-source --no-check -x "$file" "$into" >/dev/null)
    find "$(dirname "$into")" -maxdepth 1 -type f -name "${src}_*" -delete
}

# --- The libraries ------------------------------------------------------------
common=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_LIBDIR=lib)
case "$target" in
web) configure=(emcmake cmake) ;;
windows) configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain") ;;
native-check) configure=(cmake) ;;
esac

flags_freetype=(-DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE)
# The game plays no sound.
flags_sdl2=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_AUDIO=OFF -DSDL_CCACHE=OFF)
if [ "$target" = native-check ]; then
    # Only surfaces are needed to compare text: no window system at all.
    flags_sdl2+=(-DSDL_VIDEO=ON -DSDL_X11=OFF -DSDL_WAYLAND=OFF -DSDL_KMSDRM=OFF -DSDL_OPENGL=OFF
        -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_DIRECTFB=OFF -DSDL_RPI=OFF -DSDL_VIVANTE=OFF
        -DSDL_DBUS=OFF -DSDL_IBUS=OFF -DSDL_HIDAPI=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF)
fi
flags_sdl2_image=(-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG=ON
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF
    -DSDL2IMAGE_XV=OFF)
flags_sdl2_ttf=(-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF)

case "$target" in
native-check) libs=(freetype sdl2 sdl2_ttf) ;;
*) libs=(freetype sdl2 sdl2_image sdl2_ttf) ;;
esac
declare -A source_of=([freetype]=freetype [sdl2]=libsdl2 [sdl2_image]=libsdl2-image [sdl2_ttf]=libsdl2-ttf)
declare -A deps_of=([freetype]="" [sdl2]="" [sdl2_image]="sdl2" [sdl2_ttf]="freetype sdl2")
declare -A part_of

hash_of() { sha256sum | cut -c1-16; }

build_part() {
    local lib=$1 src=${source_of[$1]} patch_text="" dep dep_dirs=() key part work start
    local -n flags="flags_$1"
    if [ "$lib" = sdl2_ttf ] && ((patched)); then patch_text=$(cat "$patch_file"); fi
    for dep in ${deps_of[$lib]}; do dep_dirs+=("${part_of[$dep]}"); done
    # The parts' names hold their keys; the cache's place is no part of a key.
    key=$(printf '%s\n' "$target" "$lib" "${dsc[$src]}" "$toolchain_id" "${common[*]}" "${flags[*]}" \
        "$patch_text" "${dep_dirs[@]##*/}" | hash_of)
    part="$cache/libs/parts/$target-$lib-$key"
    part_of[$lib]=$part
    [ -f "$part/.complete" ] && return 0

    work="$cache/work/$target-$lib-$key"
    say "building $lib (${dsc[$src]%.dsc}) for $target; log: $work/build.log"
    start=$(date +%s)
    unpack "$src" "$work/src"
    if [ -n "$patch_text" ]; then
        patch -d "$work/src" -p1 --forward --quiet <"$patch_file"
    fi
    local paths
    paths=$(
        IFS=';'
        echo "${dep_dirs[*]}"
    )
    rm -rf "$part"
    if ! {
        "${configure[@]}" -S "$work/src" -B "$work/build" "${common[@]}" "${flags[@]}" \
            -DCMAKE_INSTALL_PREFIX="$part" -DCMAKE_PREFIX_PATH="$paths" -DCMAKE_FIND_ROOT_PATH="$paths" &&
            cmake --build "$work/build" -j"$jobs" &&
            cmake --install "$work/build"
    } >"$work/build.log" 2>&1; then
        tail -30 "$work/build.log" >&2
        say "building $lib failed; the whole log: $work/build.log"
        exit 1
    fi
    echo $(($(date +%s) - start)) >"$part/.build-seconds"
    printf '%s\n' "${dsc[$src]}" >"$part/.source"
    touch "$part/.complete"
    rm -rf "$work/src" "$work/build"
    say "built $lib in $(cat "$part/.build-seconds") s"
}

for lib in "${libs[@]}"; do build_part "$lib"; done

# The target's folder: every part's files in one prefix.
key=$(for lib in "${libs[@]}"; do echo "${part_of[$lib]##*/}"; done | hash_of)
out="$cache/libs/$target-$key"
if [ ! -f "$out/.complete" ]; then
    rm -rf "$out.tmp"
    mkdir -p "$out.tmp"
    for lib in "${libs[@]}"; do
        cp -a "${part_of[$lib]}/." "$out.tmp/"
    done
    rm -f "$out.tmp/.complete" "$out.tmp/.build-seconds" "$out.tmp/.source"
    {
        echo "target: $target"
        echo "toolchain: $toolchain_id"
        for lib in "${libs[@]}"; do
            echo "$lib: $(cat "${part_of[$lib]}/.source" | sed 's/\.dsc$//'), built in $(cat "${part_of[$lib]}/.build-seconds") s, part ${part_of[$lib]##*/}"
        done
        if ((patched)); then echo "SDL2_ttf patch: ${patch_file#"$root"/}"; else echo "SDL2_ttf unpatched"; fi
    } >"$out.tmp/kerbwick-libs.txt"
    # CMake's package files name the parts' folders; point them here.
    find "$out.tmp" -type f \( -name '*.cmake' -o -name '*.pc' -o -name '*-config' \) | while read -r f; do
        for lib in "${libs[@]}"; do sed -i "s|${part_of[$lib]}|$out|g" "$f"; done
    done
    touch "$out.tmp/.complete"
    rm -rf "$out"
    mv "$out.tmp" "$out"
fi
echo "$out"
