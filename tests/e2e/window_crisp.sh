#!/usr/bin/env bash
# The window's picture is the game's 640x480 picture enlarged by nearest
# neighbour, pixel for pixel: the title at 1x, 2x (a 1920x1080 screen) and
# 3x (asked for on a 2560x1440 screen); the street after a walk (the frames
# sent row by row), paused, against the game's own copy of its screen;
# fullscreen on 1920x1080: 1280x960 in the middle, black all round; and the
# paused street so after fullscreen was switched three times during a walk.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"
command -v compare >/dev/null || exit 77

# same A B: the two pictures are equal, pixel for pixel.
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
# shows WANT: within 30 s the screen is WANT, pixel for pixel (in
# $work/root.png); a window manager and a fullscreen switch take their time.
shows() {
  local i
  for i in $(seq $((300 * slow))); do
    import -window root "$work/root.png" 2>/dev/null && same "$1" "$work/root.png" && return 0
    sleep 0.1
  done
  return 1
}

# title SCREEN OUT [env...]: the title as the real game shows it.
title() {
  local screen="$1" out="$2"; shift 2
  start_x "$screen"
  start_game "$work/title.log" env "$@" "$build/kerbwick"
  local ok=1
  if wait_window && wait_screen title; then
    import -window "$win" "$out" || ok=0
  else ok=0; fi
  kill "$game" 2>/dev/null; ended_within 3000
  stop_x
  [ $ok -eq 1 ]
}

title 640x480 "$work/title1.png" || fail "no title at 1x"
for s in 2 3; do
  case $s in
    2) screen=1920x1080; env=() ;;
    3) screen=2560x1440; env=(SDL12COMPAT_WINDOW_SCALING=3) ;;
  esac
  if ! title "$screen" "$work/title$s.png" "${env[@]}"; then fail "no title at ${s}x"; continue; fi
  convert "$work/title1.png" -filter point -resize "$((s * 100))%" "$work/want$s.png"
  if same "$work/want$s.png" "$work/title$s.png"; then echo "ok   the title at ${s}x is the 1x title, pixel for pixel"
  else fail "the title at ${s}x: $(compare -metric AE "$work/want$s.png" "$work/title$s.png" null: 2>&1) pixels differ"; fi
done

# The street: a walk of three seconds, then paused; the runner saves the
# game's screen and waits in paused passes while the window is taken.
cat >"$work/walk.txt" <<EOF
key left
pass 150
key p
pass 5
screenshot $work/street1.png
pass 100000
EOF
for s in 2 3; do
  case $s in
    2) screen=1920x1080; env=() ;;
    3) screen=2560x1440; env=(SDL12COMPAT_WINDOW_SCALING=3) ;;
  esac
  start_x "$screen"
  start_game "$work/walk.log" env "${env[@]}" "$build/kerbwick-scenario" --window "$work/walk.txt"
  if wait_window && wait_screen title && press Return && wait_output "$work/walk.log" "pass 100000" &&
     wait_screen paused; then
    import -window "$win" "$work/street$s.png"
    convert "$work/street1.png" -filter point -resize "$((s * 100))%" "$work/want_street$s.png"
    if same "$work/want_street$s.png" "$work/street$s.png"; then
      echo "ok   the paused street at ${s}x, after a walk, is the game's screen, pixel for pixel"
    else
      fail "the street at ${s}x: $(compare -metric AE "$work/want_street$s.png" "$work/street$s.png" null: 2>&1) pixels differ"
    fi
    [ -n "${KERBWICK_SHOTS:-}" ] && cp "$work/street$s.png" "$KERBWICK_SHOTS/e2e_paused_street_${s}x.png"
    press Escape
    ended_within 5000 && [ "$rc" -eq 0 ] || fail "Escape on the paused street at ${s}x: status $rc"
  else
    fail "the street at ${s}x did not come"; cat "$work/walk.log"
  fi
  kill "$game" 2>/dev/null
  stop_x
done

# Fullscreen, with a window manager as on any desktop: the title at 2x in the
# middle of 1920x1080, black all round.
start_x 1920x1080 wm
start_game "$work/full.log" "$build/kerbwick"
if wait_window && wait_screen title; then
  press F11
  convert -size 1920x1080 xc:black "$work/want2.png" -geometry +320+60 -composite "$work/want_full.png"
  if [ -f "$work/want2.png" ] && shows "$work/want_full.png"; then
    echo "ok   fullscreen on 1920x1080: the title at 1280x960 in the middle, black all round"
  else
    fail "fullscreen: $(compare -metric AE "$work/want_full.png" "$work/root.png" null: 2>&1) pixels differ"
  fi
  [ -n "${KERBWICK_SHOTS:-}" ] && cp "$work/root.png" "$KERBWICK_SHOTS/e2e_fullscreen_title.png"
else fail "fullscreen: no window"; fi
kill "$game" 2>/dev/null; ended_within 3000
stop_x

# Fullscreen switched on, off and on again while he walks (every frame sends
# the street's rows, and each switch makes SDL build a new framebuffer for
# the window): once paused, the screen is the game's screen at 2x in the
# middle, black all round.
width_now() { xwininfo -id "$win" 2>/dev/null | awk '/Width:/{print $2}'; }
cat >"$work/walk_full.txt" <<EOF
key left
pass 250
key p
pass 5
screenshot $work/street_full1.png
pass 100000
EOF
start_x 1920x1080 wm
start_game "$work/walk_full.log" "$build/kerbwick-scenario" --window "$work/walk_full.txt"
if wait_window && wait_screen title && press Return && wait_screen street &&
   press F11 && until_says 1920 width_now && press F11 && until_says 1280 width_now &&
   press F11 && until_says 1920 width_now &&
   wait_output "$work/walk_full.log" "pass 100000" && wait_screen paused; then
  convert "$work/street_full1.png" -filter point -resize 200% "$work/street_full2.png"
  convert -size 1920x1080 xc:black "$work/street_full2.png" -geometry +320+60 -composite "$work/want_street_full.png"
  if shows "$work/want_street_full.png"; then
    echo "ok   fullscreen switched three times during a walk: the paused street in the middle, pixel for pixel"
  else
    fail "fullscreen during a walk: $(compare -metric AE "$work/want_street_full.png" "$work/root.png" null: 2>&1) pixels differ"
  fi
  press Escape
  ended_within 5000 && [ "$rc" -eq 0 ] || fail "Escape on the paused street in fullscreen: status $rc"
else
  fail "fullscreen during a walk: the switches or the paused street did not come"; cat "$work/walk_full.log"
fi
kill "$game" 2>/dev/null
stop_x

[ "$failures" -eq 0 ] && echo "ok" || exit 1
