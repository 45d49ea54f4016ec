#!/usr/bin/env bash
# The real game in a real window under Xvfb: Return on the title, the street
# shows, Escape quits with result 0.
set -uo pipefail
build="$1"
source "$(dirname "$0")/window_lib.bash"
start_x 640x480
# no gfx in the working folder: the game finds its files beside its executable
start_game "$work/out.log" "$build/kerbwick"
wait_window || { echo "FAIL: no window"; cat "$work/out.log"; exit 1; }
press Return
# The title answers after its one-second poll, then one second of black: wait
# for the street, many colours in the top half.
colours=0
for _ in $(seq 60); do
  sleep 0.25
  kill -0 "$game" 2>/dev/null || break
  import -window root "$work/street.png" 2>/dev/null || continue
  colours="$(convert "$work/street.png" -crop 640x300+0+0 +repage -format %k info:)"
  [ "$colours" -gt 20 ] && break
done
echo "colours on the street: $colours"
shots="${KERBWICK_SHOTS:-}"
[ -n "$shots" ] && cp "$work/street.png" "$shots/e2e_street.png"
press Escape
ended_within 5000 || { echo "FAIL: still running after Escape"; exit 1; }
[ "$rc" -eq 0 ] || { echo "FAIL: exit status $rc"; cat "$work/out.log"; exit 1; }
[ "$colours" -gt 20 ] || { echo "FAIL: the street did not show"; exit 1; }
echo "ok"
