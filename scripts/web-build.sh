#!/usr/bin/env bash
# The game for the browser, as a static folder (default build-web/):
#   index.html and page.js (the page), kerbwick.js, kerbwick.wasm,
#   kerbwick.data (the pictures and the font), manifest.webmanifest, sw.js
#   (the offline copy), icon.png, icon-192.png, icon-512.png and replays/
#   (the recorded games of tests/replays); and the same folder zipped for a
#   game host, kerbwick-VERSION-web.zip (index.html at its root).
# Installs what it needs with apt (emscripten through scripts/sdl2-libs.sh,
# the native build's packages for the art program), builds the SDL2 libraries
# once (cached, see scripts/sdl2-libs.sh), draws the artwork with a native
# build of the art program (BUILD/art) and builds the game with emscripten
# (BUILD/wasm).
#   scripts/web-build.sh [BUILD]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(mkdir -p "${1:-$root/build-web}" && cd "${1:-$root/build-web}" && pwd)"
jobs=2
say() { echo "web-build: $*" >&2; }

# The art program's packages (it is built natively and run at build time).
packages=(cmake g++ make pkg-config libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-ttf2.0-dev
    fonts-dejavu-core libcairo2-dev libpng-dev)
"$root/scripts/apt-install.sh" --missing "${packages[@]}" >&2

libs=$("$root/scripts/sdl2-libs.sh" web | tail -1)
export NODE_PATH=/usr/share/nodejs

say "drawing the artwork (native art program, $out/art)"
cmake -S "$root" -B "$out/art" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/art" --target artwork -j"$jobs" >/dev/null
for size in 192 512; do
    "$out/art/kerbwick-art" --icon "$size" "$out/icon-$size.png"
done

say "building the game with emscripten ($out/wasm)"
emcmake cmake -S "$root" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DKERBWICK_SDL2_PREFIX="$libs" \
    -DKERBWICK_ART_DIR="$out/art" >/dev/null
cmake --build "$out/wasm" -j"$jobs" >/dev/null

# The static folder.
web="$root/src/platform/web"
cp "$web/index.html" "$web/manifest.webmanifest" "$out/"
cp "$out/wasm/kerbwick.js" "$out/wasm/kerbwick.wasm" "$out/wasm/kerbwick.data" "$out/"
cp "$out/art/gfx/icon_32.png" "$out/icon.png"
rm -rf "$out/replays"
mkdir -p "$out/replays"
cp "$root"/tests/replays/*.kwr "$out/replays/"

# Sealed: the page and the offline copy check every file against its length
# and digest (scripts/web-seal.py); any change makes a new version, kept only
# whole. The replays stay on the server.
version=$(sed -n 's/^project(kerbwick VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
/usr/bin/python3 "$root/scripts/web-seal.py" "$web" "$out" "$version"
cached=(index.html page.js kerbwick.js kerbwick.wasm kerbwick.data manifest.webmanifest icon.png icon-192.png icon-512.png)

# For a game host: the folder zipped, index.html at the root, relative paths.
zip_name="kerbwick-$version-web.zip"
rm -f "$out/$zip_name"
(cd "$out" && /usr/bin/python3 - "$zip_name" sw.js "${cached[@]}" replays/*.kwr <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for name in sorted(sys.argv[2:]):
        z.write(name, name)
PY
)
say "done: $out and $out/$zip_name (serve it with: python3 -m http.server -b 127.0.0.1 -d $out)"
echo "$out"
