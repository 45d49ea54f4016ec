#!/usr/bin/env bash
# The real game in a real window under Xvfb: Return on the title, the street
# shows, Escape quits with result 0.
set -uo pipefail
build="$1"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
# A game that fails here may sit on its title, where a terminate signal (a
# close request to SDL) is dropped: it is killed outright after a moment.
game=""
cleanup() {
  kill "$game" 2>/dev/null; sleep 0.5; kill -9 "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null; rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Under the sanitizers the window system's libraries allocate so much that
# whole allocation stacks (which the leak suppressions need) keep the title
# away for over a minute: here the quick stacks, and the leak checks are left
# to the headless tests, which run the same game code.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=1:detect_leaks=0"

cd "$work"   # no gfx here: the game finds its files beside its executable
"$build/kerbwick" >"$work/out.log" 2>&1 &
game=$!
win=""
for _ in $(seq 100); do
  win="$(xdotool search --name "Kerbwick - Rizidaduri" 2>/dev/null | head -1)"
  [ -n "$win" ] && break; sleep 0.1
done
[ -n "$win" ] || { echo "FAIL: no window"; cat "$work/out.log"; exit 1; }
# Colours in the top half of the window as it shows now.
colours_now() {
  import -window root "$work/street.png"
  convert "$work/street.png" -crop 640x300+0+0 +repage -format %k info:
}
# Each step is watched for rather than waited out, so that a slow build on a
# busy machine passes too: the title (no black screen), then Return; the title answers after
# its one-second poll with one second of black; then the street, which is no
# black screen and no title: many colours in the top half.
wait_for() {  # test on the colour count, e.g. "-gt 20"
  for _ in $(seq 100); do
    colours="$(colours_now)"
    [ "$colours" $1 ] && return 0
    sleep 0.2
  done
  return 1
}
wait_for "-gt 2" || { echo "FAIL: no title"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" Return
wait_for "-le 2" || { echo "FAIL: no black second after the title"; exit 1; }
wait_for "-gt 20"
echo "colours on the street: $colours"
shots="${KERBWICK_SHOTS:-}"
[ -n "$shots" ] && cp "$work/street.png" "$shots/e2e_street.png"
xdotool key --window "$win" Escape
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "FAIL: still running after Escape"; exit 1; fi
wait "$game"; rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: exit status $rc"; cat "$work/out.log"; exit 1; }
[ "$colours" -gt 20 ] || { echo "FAIL: the street did not show"; exit 1; }
echo "ok"
