#!/usr/bin/env bash
# The window fits the screen: the largest whole scale of 640x480 that leaves
# room to spare, unless the user chose one; F11 and Alt+Enter fill the screen
# (the picture in the middle, black bars at the sides) and come back.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"

size_of() { xwininfo -id "$win" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }

# wait_size WxH: the window takes that size within 30 s.
wait_size() {
  local i
  for i in $(seq $((300 * slow))); do [ "$(size_of)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}
# bars: black bars left and right of the picture (1280x960 in the middle;
# window_crisp checks it pixel for pixel) within 30 s; sets bar and middle,
# the colours of the two, from $work/full.png.
bars() {
  local i
  for i in $(seq $((300 * slow))); do
    import -window root "$work/full.png"
    bar="$(convert "$work/full.png" -crop 230x1080+0+0 +repage -format %k info:)"
    middle="$(convert "$work/full.png" -crop 1400x1000+260+40 +repage -format %k info:)"
    [ "$bar" -eq 1 ] && [ "$middle" -gt 5 ] && return 0
    sleep 0.1
  done
  return 1
}

while read -r screen scaling want; do
  start_x "$screen"
  if [ "$scaling" = - ]; then start_game "$work/size.log" "$build/kerbwick"
  else start_game "$work/size.log" env SDL12COMPAT_WINDOW_SCALING="$scaling" "$build/kerbwick"; fi
  if wait_window && wait_size "$want"; then echo "ok   $screen (scaling $scaling): $want"
  else fail "$screen (scaling $scaling): window $(size_of 2>/dev/null), not $want"; fi
  kill "$game"; ended_within 3000
  stop_x
done <<'T'
1024x768 - 640x480
1920x1080 - 1280x960
3840x2160 - 2560x1920
1920x1080 1 640x480
T

# Fullscreen needs a window manager, as on any desktop.
start_x 1920x1080 wm
start_game "$work/full.log" "$build/kerbwick"
if wait_window && wait_size 1280x960 && wait_screen title; then
  check_toggle() {  # where, keys...
    local where="$1"; shift
    press "$@"
    if wait_size 1920x1080; then
      local bar middle
      if bars; then echo "ok   $where: $* fills the screen"
      else fail "$where: $* gave bars of $bar colours and a middle of $middle"; fi
    else fail "$where: $* left the window at $(size_of)"; fi
    press "$@"
    if wait_size 1280x960; then echo "ok   $where: $* again gives the window back"
    else fail "$where: $* again left $(size_of)"; fi
  }
  check_toggle "title" F11
  check_toggle "title" alt+Return
  shots="${KERBWICK_SHOTS:-}"
  [ -n "$shots" ] && cp "$work/full.png" "$shots/e2e_fullscreen_title.png"
  kill -0 "$game" 2>/dev/null || fail "Alt+Enter on the title ended the game"
  press Return
  wait_screen street || fail "no street after Return (the game said: $(screens_since 0))"
  check_toggle "street" F11
  press Escape
  ended_within 3000 && [ "$rc" -eq 0 ] || fail "Escape after fullscreen: status $rc"
else fail "fullscreen: no window of 1280x960"; fi

[ "$failures" -eq 0 ] && echo "ok" || exit 1
