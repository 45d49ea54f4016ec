#!/usr/bin/env bash
# Twenty new games started and left in a row are all kept, beside a game
# moved in from a machine whose clock was years behind and a backup the
# player keeps under a name of his own, which stay byte for byte; each line
# of `kerbwick --saves` is one of them.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"
saves="$XDG_DATA_HOME/kerbwick"
mkdir -p "$saves"
sav="$(dirname "$0")/../replays/continued_game.sav"
cp "$sav" "$saves/game-moved.sav"
python3 "$(dirname "$0")/lib/save_clock.py" "$saves/game-moved.sav" 978307200  # 2001
cp "$sav" "$saves/my backup.sav"
sums="$(cd "$saves" && md5sum game-moved.sav "my backup.sav")"

start_x 640x480 wm
for n in $(seq 20); do
  start_game "$work/new-$n.log" "$build/kerbwick"
  if ! { wait_window && wait_screen title; }; then fail "game $n: no title"; cat "$work/new-$n.log"; break; fi
  press Return
  if ! wait_screen street; then fail "game $n: no street"; break; fi
  press Escape
  if ! ended_within 10000 || [ "$rc" -ne 0 ]; then fail "game $n: status $rc"; cat "$work/new-$n.log"; break; fi
done
stop_x

games="$(ls "$saves"/game-*.sav | wc -l)"
"$build/kerbwick" --saves >"$work/list.log" 2>&1
lines="$(sed '/^Deleted/q' "$work/list.log" | grep -c ': day ')"
if [ "$games" -ne 21 ] || [ "$lines" -ne 22 ]; then
  fail "after twenty new games: $games game files, $lines lines: $(cat "$work/list.log")"
elif [ "$(cd "$saves" && md5sum game-moved.sav "my backup.sav")" != "$sums" ]; then
  fail "the moved game or the backup was changed"
elif ! grep -q "game-moved.sav: day 1, 9:00, Espoo.*saved 2001-01-01" "$work/list.log"; then
  fail "the moved game's line: $(grep moved "$work/list.log")"
else
  echo "ok   twenty new games kept: $games game files and the backup, $lines lines in --saves"
fi

[ "$failures" -eq 0 ]
