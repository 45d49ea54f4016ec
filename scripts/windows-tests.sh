#!/usr/bin/env bash
# The Windows build's checks (tests/windows/windows_checks.py): the game, its
# unit tests and its scenario runner built for Windows, run under wine
# against the native game. Installs what they need with apt (wine and wine64
# without their recommended packages, Xvfb, xdotool, ImageMagick, unzip), builds the
# Windows folder (scripts/windows-build.sh, quick when nothing changed) and
# expects a native build (./run-tests.sh or scripts/setup.sh makes one).
#   scripts/windows-tests.sh [NATIVE_BUILD] [WINDOWS_BUILD] [CHECK...]
#     checks: unit scenarios frames verify record faults package title session (all by default)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="${1:-$root/build}"
windows="${2:-$root/build-windows}"
shift $(($# < 2 ? $# : 2))

"$root/scripts/apt-install.sh" --missing --no-recommends wine wine64 >&2
"$root/scripts/apt-install.sh" --missing xvfb xauth xdotool x11-utils imagemagick unzip python3 >&2
[ -x "$native/kerbwick" ] || { echo "windows-tests: no $native/kerbwick: build the native game first" >&2; exit 2; }
"$root/scripts/windows-build.sh" "$windows" >/dev/null
exec python3 "$root/tests/windows/windows_checks.py" "$native" "$windows/cross" "$@"
