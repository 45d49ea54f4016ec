#!/usr/bin/env bash
# The browser build's checks (tests/web/test_*.py, `ctest -L web`): the page
# against the native game in headless Chromium, on phones by touch and in
# Firefox ESR. Installs what they need with apt (chromium, firefox-esr,
# Xvfb, xdotool, pytest and Python's imaging library), builds the web
# folder (scripts/web-build.sh, quick when nothing changed) and runs them
# from a native build with its tests built (./run-tests.sh or
# scripts/setup.sh makes one).
#   scripts/web-tests.sh [NATIVE_BUILD] [WEB_BUILD] [CTEST_ARGUMENTS...]
#     e.g. scripts/web-tests.sh build build-web -R web/phone
# KERBWICK_WEB_KEEP=1 keeps the checks' pictures and recordings (the folder is named).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="$(cd "${1:-$root/build}" && pwd)"
web="${2:-$root/build-web}"
shift $(($# < 2 ? $# : 2))

packages=(chromium firefox-esr xvfb xauth xdotool python3 python3-pytest python3-pil)
"$root/scripts/apt-install.sh" --missing "${packages[@]}" >&2
for program in kerbwick kerbwick-scenario; do
    [ -x "$native/$program" ] || { echo "web-tests: no $native/$program: build the native game and its tests first" >&2; exit 2; }
done
web="$("$root/scripts/web-build.sh" "$web" | tail -1)"
cmake -S "$root" -B "$native" -DKERBWICK_WEB_BUILD="$web" >/dev/null
cd "$native"
exec ctest -L '^web$' --output-on-failure -j3 "$@"
