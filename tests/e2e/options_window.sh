#!/usr/bin/env bash
# The options screen in a real window under Xvfb: walk-left set to A with
# the keyboard (kerbwick --options), the screen left with Escape, the game
# started again: A walks left and the Left arrow does nothing (the
# recording holds the game's keys: "left" for A, no key for Left), and that
# recording verifies with no settings at all. Then --scale 3 for one run:
# the window is 3x and the settings file is as it was, byte for byte.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"
ini="$XDG_CONFIG_HOME/kerbwick/settings.ini"

start_x 2560x1600

# 1. Walk left to A on the keys' page.
start_game "$work/options.log" "$build/kerbwick" --options
wait_window || { cat "$work/options.log"; echo "FAIL: no window"; exit 1; }
wait_screen options || fail "the options screen did not show ($(screens_since 0))"
press Up Return                       # the last row: the keys' page
wait_screen "options keys" || fail "the keys' page did not show ($(screens_since 0))"
press Down Return                     # from "start a game" to walk left's first key
wait_screen "options key" || fail "the screen did not ask for a key ($(screens_since 0))"
press a
wait_screen "options keys" || fail "the key was not taken ($(screens_since 0))"
import -window root "$work/keys.png" 2>/dev/null && [ -n "${KERBWICK_SHOTS:-}" ] && cp "$work/keys.png" "$KERBWICK_SHOTS/options_keys.png"
press Escape
ended_within 20000 || fail "the options screen did not end with Escape"
[ "${rc:-1}" -eq 0 ] || fail "the options screen ended with status $rc"
grep -qx 'walk_left = A' "$ini" || { fail "the file does not say walk_left = A"; cat "$ini"; }

# 2. The game again: A walks left, Left is no key of the game now.
start_game "$work/game.log" "$build/kerbwick" --record "$work/game.kwr"
wait_window || fail "no window for the game"
wait_screen title || fail "no title ($(screens_since 0))"
press Return
wait_screen street || fail "no street ($(screens_since 0))"
press a
press Left
press Escape
ended_within 20000 || fail "the game did not end with Escape"
[ "${rc:-1}" -eq 0 ] || { fail "the game ended with status $rc"; cat "$work/game.log"; }
"$build/kerbwick" --dump "$work/game.kwr" >"$work/dump.txt" || fail "the recording does not dump"
# The keys the game took, in order, after the title's Return.
events="$(grep -oE ' event [a-z-]+' "$work/dump.txt" | awk '{print $2}' | grep -v '^other$' | paste -sd' ')"
echo "the game's keys: $events"
case "$events" in
  *"return left other-key escape"*) ;;
  *) fail "A is not walk-left and Left no key: $events" ;;
esac
env XDG_CONFIG_HOME="$work/none" "$build/kerbwick" --verify "$work/game.kwr" >"$work/verify.txt" 2>&1 ||
  { fail "the recording does not verify without the settings"; cat "$work/verify.txt"; }

# 3. --scale 3 for one run: a 3x window, the file untouched.
cp -p "$ini" "$work/before.ini"
start_game "$work/scale.log" "$build/kerbwick" --scale 3
wait_window || fail "no window at --scale 3"
wait_screen title || fail "no title at --scale 3"
size="$(xdotool getwindowgeometry "$win" 2>/dev/null | awk '/Geometry/ {print $2}')"
[ "$size" = "1920x1440" ] || fail "the window at --scale 3 is $size"
press Return
wait_screen street || fail "no street at --scale 3"
press Escape
ended_within 20000 || fail "the game at --scale 3 did not end"
cmp -s "$ini" "$work/before.ini" || fail "--scale 3 changed the settings file"
grep -q 'scale = fit' "$ini" || fail "the file's scale is not the default"

stop_x
[ "$failures" -eq 0 ] && echo "ok"
exit $(( failures > 0 ))
