#!/usr/bin/env bash
# Regenerates the README's pictures under docs/ from a built game:
#   scripts/screenshots.sh [build dir]     (default: build)
# and contact sheets of the four streets, day and night, every door in view,
# under <build dir>/contact/ (for looking at, not for the README).
# The streets and the panel come from scenario scripts (exact states); the
# message window from the same scenario code, caught while it waits for a
# key; the title from the real game in a virtual X display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
docs="$root/docs"
work="$(mktemp -d)"
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$root/scripts/pause-shots.sh"
mkdir -p "$docs"
cmake --build "$build" -j2 --target kerbwick kerbwick-scenario kerbwick-window-shot >/dev/null

# Small files: the screen uses few colours, so a palette loses nothing.
store() {  # store SRC NAME [crop geometry]
  local src="$1" name="$2" crop="${3:-}"
  if [ -n "$crop" ]; then convert "$src" -crop "$crop" +repage "$work/cropped.png"; src="$work/cropped.png"; fi
  convert "$src" -strip +dither -colors 256 -define png:compression-level=9 "PNG8:$docs/$name"
  echo "$name: $(identify -format '%wx%h' "$docs/$name"), $(stat -c %s "$docs/$name") bytes"
}

# street CITY X HOUR NAME: the street at street x X at the given hour; the
# clock is one unit short of the hour, so that the panel shows it too
street() {
  cat >"$work/street.txt" <<SCRIPT
seed 7
set walker_side 9
city $1
set player_x $2
set hour $(($3 - 1))
set hour_units 30
set tick 23
pass 3
screenshot $work/$4
SCRIPT
  (cd "$build" && ./kerbwick-scenario "$work/street.txt" >/dev/null)
  store "$work/$4" "$4"
}

street 0 5000 11 kontula_day.png
street 1 4300 13 korso_day.png
street 2 3800 10 espoo_day.png
street 3 640 12 kulosaari_day.png
street 0 7890 23 kontula_night.png

# Contact sheets: the whole street in screens half a screen apart, so that
# every door is seen clear of the player standing in the middle of the view.
contact="$build/contact"
mkdir -p "$contact"
widths=(8124 7600 4480 5200)
names=(kontula korso espoo kulosaari)
for city in 0 1 2 3; do
  for time in day night; do
    hour=12; [ "$time" = night ] && hour=23
    {
      echo "seed 7"
      echo "set walker_side 9"
      echo "city $city"
      echo "set hour $((hour - 1))"
      echo "set hour_units 30"
      echo "set tick 23"
      echo "pass 3"
      last=$(( widths[city] - 640 ))
      for ((cam = 0; ; cam += 320)); do
        (( cam > last )) && cam=$last
        echo "set player_x $((cam + 258))"
        echo "pass 2"
        echo "screenshot $work/shot_$(printf %05d $cam).png"
        (( cam == last )) && break
      done
    } >"$work/contact.txt"
    rm -f "$work"/shot_*.png
    (cd "$build" && ./kerbwick-scenario "$work/contact.txt" >/dev/null)
    for f in "$work"/shot_*.png; do
      x="${f##*shot_}"; x="$((10#${x%.png}))"
      convert "$f" -crop 640x303+0+0 +repage -fill white -undercolor '#000000a0' -pointsize 14 \
        -annotate +6+298 "x $x" "$f"
    done
    montage "$work"/shot_*.png -tile 3x -geometry +4+4 -background '#202020' "$contact/${names[city]}_$time.png"
    echo "contact/${names[city]}_$time.png: $(ls "$work"/shot_*.png | wc -l) screens"
  done
done

# The panel with everything a player can carry: the bag and the week ticket
# bought through their windows, full rows, schooling and money.
cat >"$work/panel.txt" <<SCRIPT
seed 7
set walker_side 9
set player_x 7000
pass 2
set money 50
set player_busy 1
set pending_message 1
set anim_frame 8
key y
pass 1
set money 40
set player_busy 1
set pending_message 2
set anim_frame 8
key y
pass 1
set metro_tickets 5
set tickets_dirty 1
set bottles 5
set bottles_dirty 1
set bones 5
set bones_dirty 1
set coins 9
set coins_dirty 1
set bucks 9
set bucks_dirty 1
set money 12340
set money_dirty 1
set energy 13
set energy_dirty 1
set alcohol 5
set alcohol_dirty 1
set high_school 3
set high_school_dirty 1
set college 2
set college_dirty 1
set rent_days_left 6
set days_to_shave 2
set labels_drawn 0
pass 3
screenshot $work/panel.png
SCRIPT
(cd "$build" && ./kerbwick-scenario "$work/panel.txt" >/dev/null)
store "$work/panel.png" panel.png 640x180+0+300

# The big bag's offer in the 24 hour store.
cat >"$work/window.txt" <<SCRIPT
seed 7
set walker_side 9
set money 30
set player_x 7000
pass 3
set player_busy 1
set pending_message 1
set anim_frame 8
pass 1
SCRIPT
(cd "$build" && ./kerbwick-window-shot "$work/window.txt" "$work/window.png" >/dev/null)
store "$work/window.png" message_window.png

# The street paused, then the help card over it.
pause_shots "$work" >"$work/pause.txt"
(cd "$build" && ./kerbwick-scenario "$work/pause.txt" >/dev/null)
store "$work/paused.png" paused.png
store "$work/help.png" help.png
store "$work/help2.png" help2.png

# A caption over the road (a robber has just taken both notes, the meters
# warn), and the game-over screen that says why.
cat >"$work/told.txt" <<SCRIPT
seed 3
set energy 2
set alcohol 2
set player_x 3000
pass 1
set walker_side 2
set walker_kind 1
set walker_active 1
set walker_hostility 0
set walker_push 0
set walker_rect.x 3040
set warning_beat 0
pass 2
screenshot $work/caption.png
set money 35
pass 1
set energy 0
set alcohol 0
wait_shot $work/game_over.png n
pass 1
SCRIPT
(cd "$build" && ./kerbwick-scenario "$work/told.txt" >/dev/null)
store "$work/caption.png" caption.png
store "$work/game_over.png" game_over.png

# The title's list of kept games, from a scenario script over a folder of
# six kept games that scripts make (saved minutes apart, up to now).
mkdir -p "$work/kept"
i=0
now=$(date +%s)
for game in "3 9 2 77 0" "1 8 0 120 0" "5 12 1 1234 0" "12 15 2 45000 0" "54 11 3 1000120 2" "30 9 3 250000 0"; do
  read -r day hour city money won <<<"$game"
  i=$((i + 1))
  {
    echo "seed $i"
    [ "$city" != 0 ] && echo "city $city"
    echo "pass 3"
    echo "set day_number $day"; echo "set hour $hour"; echo "set money $money"
    echo "set best_money $((money * 3 / 2))"; echo "set bucks $((i % 10))"; echo "set coins $(((9 - i) % 10))"
    [ "$won" != 0 ] && echo "set win_state $won"
    echo "save $work/kept/ $((now - 5000 * (7 - i)))"
  } >"$work/kept$i.txt"
  (cd "$build" && ./kerbwick-scenario "$work/kept$i.txt" >/dev/null)
done
printf 'kept_games %s\ntitle down\ntitle return\ntitle down\ntitle down\ntitle_shot %s\ntitle escape\ntitle n\npass 1\n' \
  "$work/kept" "$work/kept_games.png" >"$work/kept.txt"
(cd "$build" && ./kerbwick-scenario "$work/kept.txt" >/dev/null)
store "$work/kept_games.png" kept_games.png

# The title, from the real game in a virtual display: the frame it shows
# when it ends (KERBWICK_LAST_FRAME), ended once it says the title shows;
# with a data folder of its own, so that it offers no saved game.
mkfifo "$work/displayfd"
"$root/tests/lib/xvfb.sh" 640x480 >"$work/displayfd" &
xvfb=$!
read -r -t 60 n <"$work/displayfd" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$n"
(cd "$work" && XDG_DATA_HOME="$work/no-saves" KERBWICK_REPORT="$work/screens" KERBWICK_LAST_FRAME="$work/title.png" \
  exec "$build/kerbwick" >"$work/game.log" 2>&1) &
game=$!
for _ in $(seq 600); do grep -qx title "$work/screens" 2>/dev/null && break; sleep 0.1; done
grep -qx title "$work/screens" 2>/dev/null || { echo "the game showed no title"; cat "$work/game.log"; exit 1; }
kill "$game"
wait "$game" || { echo "the game ended badly"; cat "$work/game.log"; exit 1; }
[ -f "$work/title.png" ] || { echo "the game wrote no last frame"; cat "$work/game.log"; exit 1; }
store "$work/title.png" title.png 640x480+0+0
game=""
echo "total: $(du -cb "$docs"/*.png | tail -1 | cut -f1) bytes"
