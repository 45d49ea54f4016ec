#!/usr/bin/env bash
# One writer a game, and the newest save wins:
# - a second window asked to continue a game that one window plays says so,
#   opens nothing and ends with status 1; the first window's save is whole;
# - continuing an older copy of a game whose later save is kept (by its
#   passes) continues the later one, said in a line: the later save is
#   never replaced by the older game;
# - a save that cannot be written (a file size limit below a save's size, as
#   a full disk) is told over the road and the game's end says which file,
#   with status 1.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"
saves="$XDG_DATA_HOME/kerbwick"

# passes FILE: the passes `kerbwick --saves` shows for FILE.
passes() { "$build/kerbwick" --saves | grep -F "$1:" | sed -n 's/.*(\([0-9]*\) passes).*/\1/p'; }

# A game of a few passes, kept.
start_x 640x480 wm
start_game "$work/first.log" "$build/kerbwick"
{ wait_window && wait_screen title; } || fail "no title"
press Return
wait_screen street || fail "no street"
press Escape
ended_within 10000 || fail "the first game did not end"
kept="$(ls "$saves"/game-*.sav)"
cp "$kept" "$work/old-copy.sav"
old_passes="$(passes "$kept")"

# Played on: the kept save is later than the copy.
start_game "$work/on.log" "$build/kerbwick" --continue
wait_window && wait_screen street || fail "--continue: no street"
press Left
# The second window, while the first plays the game: it must end by itself
# (a second window that plays is stopped at the deadline and fails).
timeout -s KILL $((60 * slow)) "$build/kerbwick" --continue "$kept" >"$work/second.log" 2>&1; second_rc=$?
if [ $second_rc -eq 1 ] && grep -q "another window of the game plays it" "$work/second.log" &&
   [ "$(xdotool search --name "Kerbwick - Rizidaduri" 2>/dev/null | wc -l)" -eq 1 ]; then
  echo "ok   a second window of the game: $(cat "$work/second.log") (status $second_rc)"
else
  fail "a second window of the game: status $second_rc: $(cat "$work/second.log")"
fi
press Escape
ended_within 10000 || fail "the game played on did not end"
later_passes="$(passes "$kept")"
later_sum="$(md5sum <"$kept")"
[ -n "$later_passes" ] && [ "$later_passes" -gt "$old_passes" ] ||
  fail "played on: $later_passes passes after $old_passes"

# The older copy continued: the later save is continued instead.
start_game "$work/old.log" "$build/kerbwick" --continue "$work/old-copy.sav"
wait_window && wait_screen street || fail "the old copy: no street"
press Escape
ended_within 10000 || fail "the old copy's game did not end"
now_passes="$(passes "$kept")"
if grep -q "A later save of the game of $work/old-copy.sav is kept: $kept" "$work/old.log" &&
   [ "$now_passes" -ge "$later_passes" ] && [ "$(ls "$saves"/game-*.sav)" = "$kept" ]; then
  echo "ok   an older copy continued: the later save went on ($old_passes, $later_passes, then $now_passes passes)"
else
  fail "an older copy: $now_passes passes after $later_passes: $(cat "$work/old.log")"
fi
stop_x

# A file size limit below a save's size: the hour step's save fails, the
# caption says so over the road (seen with the game paused as it shows),
# and the end names the file with status 1.
rm -rf "$XDG_DATA_HOME"
start_x 640x480 wm
start_game "$work/full.log" bash -c 'ulimit -f 2 && exec "$0"' "$build/kerbwick"
if wait_window && wait_screen title; then
  press Return
  wait_screen street || fail "size limit: no street"
  import -window root "$work/before.png"
  if wait_output "$work/full.log" "could not be saved"; then
    press p
    wait_screen paused || fail "size limit: not paused"
    import -window root "$work/after.png"
    # The road's strip where the caption's plate stands, before and after.
    convert "$work/before.png" -crop 600x28+20+268 +repage "$work/before-road.png"
    convert "$work/after.png" -crop 600x28+20+268 +repage "$work/after-road.png"
    changed="$(compare -metric AE "$work/before-road.png" "$work/after-road.png" null: 2>&1 | cut -d' ' -f1)"
    [[ "$changed" =~ ^[0-9]+$ ]] || changed=0
    press Escape
    ended_within 10000 || fail "size limit: the game did not end"
    if [ "${changed:-0}" -lt 3000 ]; then
      fail "size limit: no caption over the road ($changed pixels changed there)"
    elif [ "$rc" -ne 1 ] || ! grep -q "^The game could not be saved to $saves/game-.*: File too large" "$work/full.log"; then
      fail "size limit: status $rc: $(cat "$work/full.log")"
    else
      echo "ok   a save that cannot be written: the caption over the road ($changed pixels), status $rc, $(tail -1 "$work/full.log")"
      [ -n "${KERBWICK_SHOTS:-}" ] && cp "$work/after.png" "$KERBWICK_SHOTS/e2e_save_failed.png"
    fi
  else
    fail "size limit: no save failed: $(cat "$work/full.log")"
  fi
else
  fail "size limit: no title"; cat "$work/full.log"
fi
stop_x

[ "$failures" -eq 0 ]
