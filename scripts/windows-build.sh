#!/usr/bin/env bash
# The game for 64-bit Windows, built on Debian (default build-windows/):
#   kerbwick/       the folder a player unzips and runs: kerbwick.exe (one
#                   static console program needing only Windows' own DLLs),
#                   gfx/, fonts/ (the font and its licence), licences/ (of
#                   the libraries linked into the program) and README.txt
#   kerbwick-VERSION-windows.zip   that folder, zipped
#   cross/          the build itself, with the test programs run under wine
#                   by scripts/windows-tests.sh (kerbwick-scenario.exe,
#                   kerbwick-unit.exe)
# Installs what it needs with apt (mingw-w64 through scripts/sdl2-libs.sh,
# zip, the native build's packages for the art program), builds the SDL2
# libraries once (cached, see scripts/sdl2-libs.sh), draws the artwork with a
# native build of the art program (BUILD/art) and cross-builds the game
# (BUILD/cross).
#   scripts/windows-build.sh [BUILD]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(mkdir -p "${1:-$root/build-windows}" && cd "${1:-$root/build-windows}" && pwd)"
jobs=$(nproc)
say() { echo "windows-build: $*" >&2; }

# The art program's packages (it is built natively and run at build time),
# GoogleTest's sources for the unit tests, and zip.
packages=(cmake g++ make pkg-config libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-ttf2.0-dev
    fonts-dejavu-core libcairo2-dev libpng-dev libgtest-dev imagemagick zip)
"$root/scripts/apt-install.sh" --missing "${packages[@]}" >&2

libs=$("$root/scripts/sdl2-libs.sh" windows | tail -1)

say "drawing the artwork (native art program, $out/art)"
cmake -S "$root" -B "$out/art" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/art" --target artwork -j"$jobs" >/dev/null

say "cross-building the game and its tests with mingw-w64 ($out/cross)"
cmake -S "$root" -B "$out/cross" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKERBWICK_SDL2_PREFIX="$libs" -DKERBWICK_ART_DIR="$out/art" >/dev/null
cmake --build "$out/cross" -j"$jobs" >/dev/null
version=$(sed -n 's/^project(kerbwick VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# The player's folder: the game stripped of its symbols, its data beside it.
game="$out/kerbwick"
rm -rf "$game"
mkdir -p "$game"
x86_64-w64-mingw32-strip -o "$game/kerbwick.exe" "$out/cross/kerbwick.exe"
cp -r "$out/cross/gfx" "$out/cross/fonts" "$game/"
# The desktop icons of the Linux package have no use here.
find "$game/gfx" -name 'icon_*.png' ! -name icon_32.png -delete
sed "s/@VERSION@/$version/" "$root/dist/windows/README.txt" | sed 's/$/\r/' >"$game/README.txt"
# The licences of what is linked into the program: the SDL2 libraries' own,
# and Debian's copyright files of FreeType and of the compiler's runtime
# (the mingw-w64 C runtime and threads, GCC's C++ runtime).
mkdir -p "$game/licences"
for lib in SDL2 SDL2_image SDL2_ttf; do
    cp "$libs/share/licenses/$lib/LICENSE.txt" "$game/licences/$lib.txt"
done
cp /usr/share/doc/libfreetype6/copyright "$game/licences/FreeType.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$game/licences/mingw-w64-runtime.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$game/licences/gcc-runtime.txt"
for f in "$game"/licences/*.txt; do sed -i 's/\r*$/\r/' "$f"; done

zip_name="kerbwick-$version-windows.zip"
rm -f "$out/$zip_name"
(cd "$out" && TZ=UTC find kerbwick -exec touch -h -d "@${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)}" {} + &&
    find kerbwick | LC_ALL=C sort | zip -q -X "$zip_name" -@)
say "done: $out/kerbwick ($(du -k "$game/kerbwick.exe" | cut -f1) kB game) and $out/$zip_name"
echo "$out"
