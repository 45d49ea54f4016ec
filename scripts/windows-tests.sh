#!/usr/bin/env bash
# The Windows build's checks (tests/windows/test_windows.py, under ctest as
# windows/NAME): the game, its unit tests and its scenario runner built for
# Windows, run under wine against the native game. Installs what they need
# with apt (wine and wine64 without their recommended packages, Xvfb,
# xdotool, ImageMagick, unzip, pytest and Python's imaging library), builds
# the Windows folder (scripts/windows-build.sh, quick when nothing changed),
# configures the native build with it (-DKERBWICK_WINDOWS_BUILD) and runs
# `ctest -L windows` there. It expects a native build (./run-tests.sh or
# scripts/setup.sh makes one).
#   scripts/windows-tests.sh [NATIVE_BUILD] [WINDOWS_BUILD] [CHECK...]
#     checks: unit scenarios verify record frames faults interrupt package
#             unicode_paths title session continue (all by default)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="$(cd "${1:-$root/build}" 2>/dev/null && pwd)" || { echo "windows-tests: no native build ${1:-$root/build}" >&2; exit 2; }
windows="$(mkdir -p "${2:-$root/build-windows}" && cd "${2:-$root/build-windows}" && pwd)"
shift $(($# < 2 ? $# : 2))

"$root/scripts/apt-install.sh" --missing --no-recommends wine wine64 >&2
"$root/scripts/apt-install.sh" --missing xvfb xauth xdotool x11-utils imagemagick unzip python3 python3-pytest \
    python3-pil >&2
[ -x "$native/kerbwick" ] || { echo "windows-tests: no $native/kerbwick: build the native game first" >&2; exit 2; }
"$root/scripts/windows-build.sh" "$windows" >/dev/null
cmake -S "$root" -B "$native" -DKERBWICK_WINDOWS_BUILD="$windows" >/dev/null
cmake --build "$native" -j"$(nproc)" >/dev/null
cd "$native"
if [ $# -gt 0 ]; then
  exec ctest -L '^windows$' -R "^windows/(build|$(IFS='|'; echo "$*"))\$" --output-on-failure -j"$(nproc)"
fi
exec ctest -L '^windows$' --output-on-failure -j"$(nproc)"
