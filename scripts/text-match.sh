#!/usr/bin/env bash
# Is text drawn by SDL2_ttf (as the web and Windows builds draw it) the same,
# pixel for pixel, as text drawn by the native SDL_ttf 2.0? Builds
# tests/text_match/text_match.cpp on both (SDL2_ttf from
# scripts/sdl2-libs.sh native-check, the native one from Debian's packages),
# draws every string literal of the game's sources, the numbers the panel
# shows and every pair of printable characters in both of the game's faces,
# and compares. Exit status 1 when a pixel, or the size of a picture, differs.
#   scripts/text-match.sh [native-check|web|windows] [--unpatched]
#     native-check  SDL2_ttf built for this machine (the default)
#     web           SDL2_ttf built with emscripten, the program run under node
#     windows       SDL2_ttf built with mingw-w64, the program run under wine
#                   (installed with apt when missing; a fresh prefix each run)
#     --unpatched   SDL2_ttf as Debian ships it
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$font" ] || { echo "text-match: $font is missing (fonts-dejavu-core)" >&2; exit 2; }
target=native-check
case "${1:-}" in native-check | web | windows) target=$1; shift ;; esac
if [ "$target" = windows ] && ! command -v wine >/dev/null; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q >&2
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        -o DPkg::Lock::Timeout=900 wine wine64 >&2
fi

libs=$("$root/scripts/sdl2-libs.sh" "$target" "$@" | tail -1)
work=$(mktemp -d)
# wine's server for the prefix ends before the prefix goes.
trap '[ ! -d "$work/wine" ] || WINEPREFIX="$work/wine" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

python3 - "$root/src" >"$work/strings.txt" <<'EOF'
import pathlib, re, sys
seen = []
def add(s):
    if s and s not in seen and all(32 <= ord(c) < 127 for c in s):
        seen.append(s)
# Every string literal of the game's sources (signs, panel, windows, title,
# credits; file names and messages too, which costs nothing).
for path in sorted(pathlib.Path(sys.argv[1]).rglob("*")):
    if path.suffix in (".cpp", ".h"):
        for m in re.finditer(r'"((?:[^"\\\n]|\\.)*)"', path.read_text()):
            add(m.group(1).replace('\\"', '"').replace("\\\\", "\\"))
# The panel's numbers: hours, days, meters, money.
for n in list(range(0, 1000)) + [1234, 9999, 10000, 65535, 99999, 123456, 999999, 1000000, -1, -99]:
    add(str(n))
# Every pair of printable characters, and all of them in a row.
chars = [chr(c) for c in range(33, 127)]
for a in chars:
    for b in chars + [" "]:
        add(a + b)
add("".join(chars))
print("\n".join(seen))
EOF

g++ -std=c++17 -O1 -o "$work/native" "$root/tests/text_match/text_match.cpp" -I"$root/src" $(pkg-config --cflags --libs sdl SDL_ttf)
if [ "$target" = web ]; then
    export NODE_PATH=/usr/share/nodejs
    # The real file system under node; the library files named whole, so
    # that emscripten takes none of its own.
    em++ -std=c++17 -O1 -o "$work/sdl2.js" "$root/tests/text_match/text_match.cpp" -I"$root/src" -I"$libs/include/SDL2" \
        -I"$libs/include" "$libs/lib/libSDL2_ttf.a" "$libs/lib/libfreetype.a" "$libs/lib/libSDL2.a" \
        -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
    printf '#!/bin/sh\nexec node --no-experimental-fetch "%s" "$@"\n' "$work/sdl2.js" >"$work/sdl2"
    chmod +x "$work/sdl2"
elif [ "$target" = windows ]; then
    # One static console program that needs only Windows' own DLLs.
    x86_64-w64-mingw32-g++-posix -std=c++17 -O1 -static -mconsole -o "$work/sdl2.exe" \
        "$root/tests/text_match/text_match.cpp" -I"$root/src" -I"$libs/include/SDL2" -L"$libs/lib" \
        -lmingw32 -lSDL2main -lSDL2_ttf -lfreetype \
        $(PKG_CONFIG_PATH="$libs/lib/pkgconfig" pkg-config --static --libs sdl2 | sed 's/-lmingw32\|-lSDL2main\|-mwindows//g')
    printf '#!/bin/sh\nWINEPREFIX="%s" WINEDEBUG=-all exec wine "%s" "$@"\n' "$work/wine" "$work/sdl2.exe" >"$work/sdl2"
    chmod +x "$work/sdl2"
else
    g++ -std=c++17 -O1 -o "$work/sdl2" "$root/tests/text_match/text_match.cpp" -I"$root/src" -I"$libs/include/SDL2" \
        -L"$libs/lib" -lSDL2_ttf $(PKG_CONFIG_PATH="$libs/lib/pkgconfig" pkg-config --static --cflags --libs freetype2 sdl2)
fi

echo "text-match: $(wc -l <"$work/strings.txt") strings in two faces; SDL2_ttf from ${libs}"
SDL_VIDEODRIVER=dummy "$work/native" render "$font" "$work/strings.txt" "$work/native.shapes"
SDL_VIDEODRIVER=dummy "$work/sdl2" render "$font" "$work/strings.txt" "$work/sdl2.shapes"
"$work/native" compare "$work/native.shapes" "$work/sdl2.shapes"
