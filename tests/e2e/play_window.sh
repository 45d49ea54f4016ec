#!/usr/bin/env bash
# The real game in a real window under Xvfb: Return on the title, the street
# shows, Escape quits with result 0.
set -uo pipefail
build="$1"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$game" 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

cd "$work"   # no gfx here: the game finds its files beside its executable
"$build/kerbwick" >"$work/out.log" 2>&1 &
game=$!
win=""
for _ in $(seq 100); do
  win="$(xdotool search --name "Kerbwick - Rizidaduri" 2>/dev/null | head -1)"
  [ -n "$win" ] && break; sleep 0.1
done
[ -n "$win" ] || { echo "FAIL: no window"; cat "$work/out.log"; exit 1; }
sleep 1.2
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" Return
sleep 3.5   # the title answers after its one-second poll, then one second of black
import -window root "$work/street.png"
# The street is no black screen and no title: many colours in the top half.
colours="$(convert "$work/street.png" -crop 640x300+0+0 +repage -format %k info:)"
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
