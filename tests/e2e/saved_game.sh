#!/usr/bin/env bash
# A game is kept however it ends: quit by Escape, by the close button, by
# SIGTERM, its display lost, its window destroyed from outside (a window
# manager's force-close: then it also ends with status 0, without an X
# error), and killed outright (kill -9) once a game hour has passed, it
# continues from the title with C into the same game (its file goes on: no
# second game appears). The title shows the continue line only when there
# is a game to continue. Files that are not saves of this version are said
# and left byte for byte as they were, and the game plays on.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"
export XDG_DATA_HOME="$work/data"
saves="$XDG_DATA_HOME/kerbwick"

saved_games() { ls "$saves"/game-*.sav 2>/dev/null | wc -l; }

# white_on_road: white pixels where the title offers the saved game.
white_on_road() {
  import -window root "$work/title.png" 2>/dev/null &&
    convert "$work/title.png" -crop 400x22+200+420 +repage -fill black +opaque white -fill white -opaque white \
      -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0
}

# start_title: a fresh display and the game on its title; false when it never shows.
start_title() {  # name [options...]
  local name="$1"; shift
  start_x 640x480 wm
  start_game "$work/$name.log" "$build/kerbwick" "$@"
  wait_window && wait_screen title
}

wait_street() { wait_screen street; }
# street_or_paused: the street, or the plate of a game kept paused (its
# window lost the focus as it was destroyed), within 60 s.
street_or_paused() { case "$(screen_now)" in street | paused) echo yes ;; esac; }

# wait_saved: a save file is there (a game hour is some 12 s), within 90 s
# (more under the sanitizers), while the game lives.
wait_saved() {
  for _ in $(seq $((900 * slow))); do [ "$(saved_games)" -ge 1 ] && return 0; game_running || return 1; sleep 0.1; done
  return 1
}

end_by() {  # how: escape, close, term, kill
  case "$1" in
    escape) press Escape ;;
    close) press alt+F4 ;;
    term) kill -TERM "$game" ;;
    display) stop_x ;;
    windowclose) xdotool windowclose "$win" ;;
    kill) wait_saved || return 1; kill -9 "$game" ;;
  esac
  ended_within 10000
}

for how in escape close term display windowclose kill; do
  rm -rf "$XDG_DATA_HOME"
  if ! start_title "$how"; then fail "$how: no title"; stop_x; continue; fi
  offered_before="$(white_on_road)"
  press Return
  if ! wait_street; then fail "$how: no street"; stop_x; continue; fi
  press Left
  end_by "$how" || { fail "$how: the game did not end"; stop_x; continue; }
  stop_x
  if [ "$how" = windowclose ] && { [ "$rc" -ne 0 ] || grep -q "X Error" "$work/$how.log"; }; then
    fail "windowclose: status $rc: $(cat "$work/$how.log")"
  fi
  if [ "$(saved_games)" -ne 1 ]; then fail "$how: $(saved_games) saved games after the end"; cat "$work/$how.log"; continue; fi
  before="$(cat "$saves"/game-*.sav | md5sum)"

  if ! start_title "$how-again"; then fail "$how: no title the second time"; stop_x; continue; fi
  offered="$(white_on_road)"
  press c
  if ! until_says yes street_or_paused; then fail "$how: C did not continue to the street"; stop_x; continue; fi
  press Escape
  ended_within 10000 || fail "$how: the continued game did not end"
  stop_x
  if [ "$offered_before" -ne 0 ] || [ "$offered" -lt 50 ]; then
    fail "$how: the continue line: $offered_before white pixels without a save, $offered with one"
  elif [ "$(saved_games)" -ne 1 ]; then
    fail "$how: C started another game ($(saved_games) files)"
  elif [ "$(cat "$saves"/game-*.sav | md5sum)" = "$before" ]; then
    fail "$how: the continued game was not saved again"
  else
    echo "ok   $how: kept and continued"
  fi
done

# A game recorded while the title offers a saved game verifies, the player
# having taken it (C) or started a new one (Enter): the recording holds the
# offer, and played again its title offers the same and waits the same way,
# in either mode (classic mode shows no continue line but takes C alike).
for run in "Return" "c" "Return --classic" "c --classic"; do
  read -r answer mode <<<"$run"
  other=--classic; [ -n "$mode" ] && other=""
  name="$answer${mode:+-classic}"
  [ "$(saved_games)" -ge 1 ] || { fail "recorded: no saved game to offer"; break; }
  if ! start_title "record-$name" $mode --record "$work/offered-$name.kwr"; then fail "record $name: no title"; stop_x; continue; fi
  press "$answer"
  wait_street || fail "record $name: no street"
  press Left
  press Escape
  ended_within 10000 || fail "record $name: the game did not end"
  stop_x
  for verify_mode in "$mode" "$other"; do
    if "$build/kerbwick" $verify_mode --verify "$work/offered-$name.kwr" >"$work/verify-$name.log" 2>&1; then
      echo "ok   recorded ${mode:-plain} with the offer, answered by $answer, verified ${verify_mode:-plain}: $(cat "$work/verify-$name.log")"
    else
      fail "recorded ${mode:-plain} with the offer, answered by $answer, verified ${verify_mode:-plain}: $(cat "$work/verify-$name.log")"
    fi
  done
done

# Files that are not saves: said in one line each, never touched; the game
# still starts and plays.
rm -rf "$XDG_DATA_HOME"
mkdir -p "$saves"
printf 'not a saved game' >"$saves/game-foreign.sav"
head -c 40 /dev/urandom >"$saves/game-noise.sav"
: >"$saves/game-empty.sav"
sums="$(md5sum "$saves"/game-foreign.sav "$saves"/game-noise.sav "$saves"/game-empty.sav)"
"$build/kerbwick" --saves >"$work/list.log" 2>&1
if [ "$(grep -c 'left aside' "$work/list.log")" -ne 3 ]; then fail "--saves did not say the three files"; cat "$work/list.log"; fi
if start_title refused && grep -q "game-foreign.sav left aside: not a saved game" "$work/refused.log"; then
  press Return
  if wait_street; then echo "ok   foreign files said, the game plays"; else fail "no street beside foreign files"; fi
  press Escape
  ended_within 10000
else
  fail "foreign files: no title or no line"; cat "$work/refused.log"
fi
stop_x
[ "$(md5sum "$saves"/game-foreign.sav "$saves"/game-noise.sav "$saves"/game-empty.sav)" = "$sums" ] ||
  fail "a refused file was changed"

# A file size limit (ulimit -f) below a save's size: the save at the end
# fails as on a full disk, said naming the file, and the game ends as asked
# (not killed by the limit's signal) with status 1, the kept game and the
# folder as they were.
rm -rf "$XDG_DATA_HOME"
mkdir -p "$saves"
cp "$(dirname "$0")/../replays/continued_game.sav" "$saves/game-kept.sav"
kept_sum="$(md5sum <"$saves/game-kept.sav")"
start_x 640x480 wm
start_game "$work/limit.log" bash -c 'ulimit -f 2 && exec "$0"' "$build/kerbwick"
if wait_window && wait_screen title; then
  press Return
  if wait_street; then
    press Escape
    if ! ended_within 10000; then fail "size limit: the game did not end"
    elif [ "$rc" -ne 1 ] || ! grep -q "could not be saved to $saves/game-.*: File too large" "$work/limit.log"; then
      fail "size limit: status $rc: $(cat "$work/limit.log")"
    elif [ "$(ls -A "$saves")" != game-kept.sav ] || [ "$(md5sum <"$saves/game-kept.sav")" != "$kept_sum" ]; then
      fail "size limit: the folder holds $(ls -A "$saves" | paste -sd' ')"
    else
      echo "ok   a size limit: said, status $rc, the kept game untouched"
    fi
  else
    fail "size limit: no street"
  fi
else
  fail "size limit: no title"; cat "$work/limit.log"
fi
stop_x

[ "$failures" -eq 0 ]
