#!/usr/bin/env bash
# Set up as play.sh does, then run the whole suite headless (the browser
# build's checks run from scripts/web-tests.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build"
cd "$root/build"
# The Windows build's checks (label windows) run from scripts/windows-tests.sh,
# the browser build's (label web) from scripts/web-tests.sh.
ctest --output-on-failure -j"$(nproc)" -LE '^(windows|web)$'
