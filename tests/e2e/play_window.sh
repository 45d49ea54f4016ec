#!/usr/bin/env bash
# The real game in a real window under Xvfb: Return on the title, the street
# shows, Escape quits with result 0.
set -uo pipefail
build="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"
elsewhere="$(mktemp -d)"
trap 'rm -rf "$elsewhere"' EXIT
# no gfx here: the game finds its files beside its executable
play_in_window "$elsewhere" "$build/kerbwick" || exit 1
echo "ok"
