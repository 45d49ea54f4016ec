#!/usr/bin/env bash
# The pictures of docs/languages.md: each screen in each language the game
# speaks besides English, from scenario scripts (exact states).
#   scripts/language-shots.sh [build dir]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="$root/docs/languages"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$root/scripts/pause-shots.sh"
mkdir -p "$out"
cmake --build "$build" -j2 --target kerbwick-scenario kerbwick-window-shot >/dev/null

# Small files: the screen uses few colours, so a palette loses nothing.
store() {  # store SRC NAME
  convert "$1" -strip +dither -colors 256 -define png:compression-level=9 "PNG8:$out/$2"
  echo "$2: $(stat -c %s "$out/$2") bytes"
}
run() {  # run SCRIPT_FILE: the script from the build folder, its shots in $work
  (cd "$build" && ./kerbwick-scenario "$1" >/dev/null)
}

for code in $(grep -E '^[a-z]+$' "$root/po/LINGUAS"); do
  # the soup kitchen and the pawn shop in Kontula at 11:00, a caption over the road
  cat >"$work/street.txt" <<SCRIPT
language $code
seed 7
set walker_side 9
set player_x 5500
set hour 10
set hour_units 30
set tick 23
set bucks 1
pass 3
set walker_side 2
set walker_kind 1
set walker_active 1
set walker_hostility 0
set walker_push 0
set walker_rect.x 5540
pass 3
screenshot $work/street.png
SCRIPT
  run "$work/street.txt"
  store "$work/street.png" "${code}_street.png"

  printf 'language %s\npass 1\n' "$code" >"$work/title.txt"
  (cd "$build" && ./kerbwick-scenario --title-shot "$work/title.png" "$work/title.txt" >/dev/null)
  store "$work/title.png" "${code}_title.png"

  # the store's bag offer, whole (from its second cycle on)
  cat >"$work/window.txt" <<SCRIPT
language $code
set player_x 7000
pass 2
set money 50
set player_busy 1
set pending_message 1
pass 2
SCRIPT
  (cd "$build" && ./kerbwick-window-shot "$work/window.txt" "$work/window.png" >/dev/null)
  store "$work/window.png" "${code}_window.png"

  # the street paused, then the help card's two pages over it (each drawn
  # in the pass after its key)
  pause_shots "$work" "$code" >"$work/pause.txt"
  run "$work/pause.txt"
  store "$work/paused.png" "${code}_paused.png"
  store "$work/help.png" "${code}_help.png"
  store "$work/help2.png" "${code}_help2.png"

  # the options screen from the title's menu (its third line), both pages,
  # as a player sees it who chose the language there
  { printf 'language %s\nsetting window language = %s\ntitle down\ntitle down\ntitle return\ntitle_shot %s\n' "$code" "$code" "$work/options.png"
    printf 'title up\ntitle return\ntitle_shot %s\ntitle escape\ntitle n\npass 1\n' "$work/options_keys.png"
  } >"$work/options.txt"
  run "$work/options.txt"
  store "$work/options.png" "${code}_options.png"
  store "$work/options_keys.png" "${code}_options_keys.png"

  cat >"$work/over.txt" <<SCRIPT
language $code
set money 35
pass 1
set energy 0
set alcohol 0
wait_shot $work/over.png n
pass 1
SCRIPT
  run "$work/over.txt"
  store "$work/over.png" "${code}_game_over.png"
done
