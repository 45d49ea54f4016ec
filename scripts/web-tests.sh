#!/usr/bin/env bash
# The browser build's checks (tests/web/web_checks.py): the page against the
# native game in headless Chromium. Installs what they need with apt
# (chromium, Xvfb, xdotool, ImageMagick), builds the web folder
# (scripts/web-build.sh, quick when nothing changed) and expects a native
# build with its tests built (./run-tests.sh or scripts/setup.sh makes one).
#   scripts/web-tests.sh [NATIVE_BUILD] [WEB_BUILD] [CHECK...]
#     checks: title window frames verify faults keys (all by default)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="${1:-$root/build}"
web="${2:-$root/build-web}"
shift $(($# < 2 ? $# : 2))

packages=(chromium xvfb xauth xdotool imagemagick python3 python3-pil)
"$root/scripts/apt-install.sh" --missing "${packages[@]}" >&2
for program in kerbwick kerbwick-scenario; do
    [ -x "$native/$program" ] || { echo "web-tests: no $native/$program: build the native game and its tests first" >&2; exit 2; }
done
"$root/scripts/web-build.sh" "$web" >/dev/null
# Debian's interpreter, which has python3-pil (tests/lib/check_tools.py compares pictures with it)
python=/usr/bin/python3; [ -x "$python" ] || python=python3
exec "$python" "$root/tests/web/web_checks.py" "$native" "$web" "$@"
