#!/usr/bin/env bash
# Set up as play.sh does, then run the whole suite headless (the browser
# build's checks run from scripts/web-tests.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build"
cd "$root/build"
# The Windows build's checks (label windows) run from scripts/windows-tests.sh,
# the browser build's (label web) from scripts/web-tests.sh.
# One test more than the cores: the end-to-end tests mostly wait on the game
# in its window, and the one more keeps the cores busy meanwhile (every test
# waits for what the game says, never for a time, so it holds on busy cores).
ctest --output-on-failure -j"$(($(nproc) + 1))" -LE '^(windows|web)$'
