#!/usr/bin/env bash
# The real game in a real window under Xvfb: Return on the title, the street
# shows, Escape quits with result 0. No gfx in the working folder: the game
# finds its files beside its executable.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"
play_in_window "$work" "$build/kerbwick" || exit 1
echo "ok"
