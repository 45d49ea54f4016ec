#!/usr/bin/env bash
# A game recorded in a real window with random keys verifies headless and
# plays back in the window to the same last picture. The recording ends at a
# still moment (the player standing, no street character crossing), so the
# last frame can be taken from the screen before Escape; the playback's last
# frame is the last picture of the game seen before its window closes.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"

start_x 640x480
start_game "$work/record.log" "$build/kerbwick" --record "$work/game.kwr"
wait_window || { cat "$work/record.log"; echo "FAIL: no window"; exit 1; }
for _ in $(seq 60); do [ "$(colours_on_top)" -ge 5 ] && break; sleep 0.25; done
press Return
sleep 2
keys=(Left Right Up Down Left Right Down y n)
RANDOM=7
end=$(( $(date +%s) + 15 ))
while [ "$(date +%s)" -lt "$end" ]; do
  press "${keys[$((RANDOM % ${#keys[@]}))]}"
  sleep "0.$((RANDOM % 5 + 1))"
done
press Down
sleep 1
still=0
for _ in $(seq 30); do
  import -window root "$work/before.png" 2>/dev/null
  sleep 0.3
  import -window root "$work/recorded.png" 2>/dev/null
  # still, and not the black second of an arrest or a night (the playback's
  # pictures leave black out: it is also the window going away)
  if [ "$(compare -metric AE "$work/before.png" "$work/recorded.png" null: 2>&1)" = 0 ] &&
     [ "$(convert "$work/recorded.png" -format %k info: 2>/dev/null || echo 0)" -gt 1 ]; then still=1; break; fi
done
[ $still -eq 1 ] || echo "note: no still moment; the pictures may differ by a street character"
press Escape
if ! ended_within 10000 || [ "$rc" -ne 0 ]; then
  cat "$work/record.log"; fail "recording: status $rc"
fi
echo "recorded: $(stat -c %s "$work/game.kwr") bytes"

if "$build/kerbwick" --verify "$work/game.kwr" >"$work/verify.log" 2>&1; then
  echo "verified: $(cat "$work/verify.log")"
else
  cat "$work/verify.log"; fail "verify"
fi

start_game "$work/play.log" "$build/kerbwick" --play "$work/game.kwr"
n=0
last=""
while game_running; do
  shot="$work/shot.png"
  # a black screen is the window going away, not a frame of the game
  if import -window root "$shot" 2>/dev/null && xdotool search --name "Kerbwick - Rizidaduri" >/dev/null 2>&1 &&
     [ "$(convert "$shot" -format %k info: 2>/dev/null || echo 0)" -gt 1 ]; then
    last="$work/played.png"
    mv "$shot" "$last"
  fi
  n=$((n + 1))
  (( n < 100000 )) || break
done
if ! ended_within 60000 || [ "$rc" -ne 0 ]; then
  cat "$work/play.log"; fail "playback: status $rc"
fi
if [ -z "$last" ]; then
  fail "no picture of the playback"
else
  differ="$(compare -metric AE "$work/recorded.png" "$last" null: 2>&1)"
  if [ "$differ" = 0 ]; then echo "ok   the playback ends on the recorded picture"
  else
    fail "the playback's last picture differs in $differ pixels"
    [ -n "${KERBWICK_SHOTS:-}" ] && cp "$work/recorded.png" "$last" "$KERBWICK_SHOTS/"
  fi
fi
[ "$failures" -eq 0 ] && echo "ok"
exit $(( failures > 0 ))
