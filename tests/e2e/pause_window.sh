#!/usr/bin/env bash
# Pause and help in the real game, in a real window with a window manager:
# F1 on the title shows the help card and any key closes it; on the street
# P holds everything still (two pictures two seconds apart are the same) and
# P plays on (they differ again); the window minimised pauses too, and stays
# paused when it comes back until P; F1 shows the card over the street and
# any key plays on; Escape and SIGTERM end a paused game with status 0.
# Each step waits for the screen the game says it shows.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"
command -v compare >/dev/null || exit 77

same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
shot() { import -window "$win" "$1" 2>/dev/null; }
# still NAME: two pictures two seconds apart are the same.
still() { shot "$work/$1a.png" && sleep 2 && shot "$work/$1b.png" && same "$work/$1a.png" "$work/$1b.png"; }
# moves NAME: within 30 s the picture differs from the first one taken.
moves() {
  local i
  shot "$work/$1a.png" || return 1
  for i in $(seq $((300 * slow))); do
    shot "$work/$1b.png" && ! same "$work/$1a.png" "$work/$1b.png" && return 0
    sleep 0.1
  done
  return 1
}
# The help card as the game draws it (its words are drawn at run time over
# the paper), taken from the scenario runner: the card over the street, whose
# 608x448 it covers whole.
printf 'pass 60\nkey f1\npass 3\nscreenshot %s\n' "$work/card_ref_screen.png" >"$work/card.txt"
"$build/kerbwick-scenario" "$work/card.txt" >"$work/card_ref.log" 2>&1 &&
  convert "$work/card_ref_screen.png" -crop 608x448+16+16 +repage "$work/card_ref.png" ||
  { echo "FAIL: the scenario runner drew no help card: $(cat "$work/card_ref.log")"; exit 1; }
# card_shows FILE: the help card stands where the game draws it.
card_shows() {
  convert "$1" -crop 608x448+16+16 +repage "$work/card.png" && same "$work/card.png" "$work/card_ref.png"
}
# step KEY SCREEN: presses KEY and waits for the game to show SCREEN.
step() { press "$1" && wait_screen "$2" || fail "$1: the game did not show the $2 (it said: $(screens_since 0))"; }

start_x 640x480 wm
start_game "$work/game.log" "$build/kerbwick"
wait_window || { fail "no window"; exit 1; }
wait_screen title || { fail "no title"; exit 1; }
shot "$work/title.png"

step F1 help
if shot "$work/c.png" && card_shows "$work/c.png"; then echo "ok   F1 on the title shows the help card"; else fail "F1 on the title: no card"; fi
step space title
if shot "$work/title_again.png" && same "$work/title.png" "$work/title_again.png"; then
  echo "ok   a key closes the card and the title waits again"
else fail "the title did not come back after the card"; fi

step Return street
press Left                # a walk: the picture moves every pass
if ! moves walking; then fail "the street stands still while he walks"; else echo "ok   the street moves while he walks"; fi

step p paused
if still paused; then echo "ok   P: two pictures two seconds apart are the same"; else fail "P did not hold the street still"; fi
[ -n "${KERBWICK_SHOTS:-}" ] && cp "$work/pauseda.png" "$KERBWICK_SHOTS/e2e_paused.png"
step p street
if ! moves played_on; then fail "P again did not play on"; else echo "ok   P again plays on"; fi

xdotool windowminimize --sync "$win" 2>/dev/null || xdotool windowminimize "$win"
wait_screen paused || fail "minimising did not pause (the game said: $(screens_since 0))"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowmap "$win"
if still minimised; then echo "ok   minimised and back: still paused"; else fail "minimising did not pause"; fi
# A key other than P leaves it paused: F1 after it shows the card over the
# plate, with no street in between (the keys are taken in order).
seen=$(screens_seen)
press Right
step F1 help
if [ "$(screens_since "$seen")" = help ]; then echo "ok   a key other than P leaves it paused"
else fail "a key other than P played on: the game showed $(screens_since "$seen")"; fi
step space paused
step p street
if ! moves back; then fail "P did not play on after the window came back"; else echo "ok   P plays on after the window came back"; fi

step F1 help
shot "$work/street_card.png"
if card_shows "$work/street_card.png"; then echo "ok   F1 shows the help card over the street"; else fail "F1: no card over the street"; fi
[ -n "${KERBWICK_SHOTS:-}" ] && cp "$work/street_card.png" "$KERBWICK_SHOTS/e2e_help.png"
if still card; then echo "ok   the street stands still under the card"; else fail "the street moved under the card"; fi
step space street
if ! moves after_card; then fail "closing the card did not play on"; else echo "ok   a key closes the card and plays on"; fi

step p paused
press Escape
if ended_within 5000 && [ "$rc" -eq 0 ]; then echo "ok   Escape quits a paused game: status 0"
else fail "Escape on a paused game: status $rc"; fi

# A signal ends a paused game as any other.
stop_x
start_x 640x480
start_game "$work/game2.log" "$build/kerbwick"
if wait_window && wait_screen title && press Return && wait_screen street && press p && wait_screen paused; then
  kill -TERM "$game"
  if ended_within 1000 && [ "$rc" -eq 0 ]; then echo "ok   SIGTERM on a paused game: ${took} ms"
  else fail "SIGTERM on a paused game: status $rc after ${took} ms"; fi
else fail "no second game to pause (it said: $(screens_since 0))"; fi

[ "$failures" -eq 0 ] && echo "ok" || { cat "$work/game.log"; exit 1; }
