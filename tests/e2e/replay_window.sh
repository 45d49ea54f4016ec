#!/usr/bin/env bash
# A game recorded in a real window with random keys verifies headless and
# plays back in the window to the same last frame: the recording and the
# playback each write the last frame they showed (KERBWICK_LAST_FRAME) when
# they end, and the two files are compared pixel for pixel.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"
command -v compare >/dev/null || exit 77

start_x 640x480
start_game "$work/record.log" env KERBWICK_LAST_FRAME="$work/recorded.png" "$build/kerbwick" --record "$work/game.kwr"
wait_window || { cat "$work/record.log"; echo "FAIL: no window"; exit 1; }
wait_screen title || { cat "$work/record.log"; echo "FAIL: no title"; exit 1; }
press Return
wait_screen street || { cat "$work/record.log"; echo "FAIL: no street after Return"; exit 1; }
# Random keys at random moments for 15 seconds: whatever they do, the
# recording holds it.
keys=(Left Right Up Down Left Right Down y n)
RANDOM=7
end=$(( $(date +%s) + 15 ))
while [ "$(date +%s)" -lt "$end" ]; do
  press "${keys[$((RANDOM % ${#keys[@]}))]}"
  sleep "0.$((RANDOM % 5 + 1))"
done
press Down Escape
if ! ended_within 10000 || [ "$rc" -ne 0 ]; then
  cat "$work/record.log"; fail "recording: status $rc"
fi
echo "recorded: $(stat -c %s "$work/game.kwr") bytes, the screens shown: $(screens_since 0)"

if "$build/kerbwick" --verify "$work/game.kwr" >"$work/verify.log" 2>&1; then
  echo "verified: $(cat "$work/verify.log")"
else
  cat "$work/verify.log"; fail "verify"
fi

start_game "$work/play.log" env KERBWICK_LAST_FRAME="$work/played.png" "$build/kerbwick" --play "$work/game.kwr"
if ! ended_within 120000 || [ "$rc" -ne 0 ]; then
  cat "$work/play.log"; fail "playback: status $rc"
fi
if [ ! -f "$work/recorded.png" ] || [ ! -f "$work/played.png" ]; then
  fail "no last frame: $(ls "$work")"
else
  differ="$(compare -metric AE "$work/recorded.png" "$work/played.png" null: 2>&1)"
  if [ "$differ" = 0 ]; then
    echo "ok   the playback ends on the recorded frame ($(colours "$work/recorded.png") colours)"
  else
    fail "the playback's last frame differs in $differ pixels"
    [ -n "${KERBWICK_SHOTS:-}" ] && cp "$work/recorded.png" "$work/played.png" "$KERBWICK_SHOTS/"
  fi
fi
[ "$failures" -eq 0 ] && echo "ok"
exit $(( failures > 0 ))
