#!/usr/bin/env bash
# Twenty new games started and left in a row are all kept, beside a game
# moved in from a machine whose clock was years behind and a backup the
# player keeps under a name of his own, which stay byte for byte; each line
# of `kerbwick --saves` is one of them. The part files and probes a killed
# game left are gone after the first start, the player's own files of like
# names stay.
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
left=(game-0011aabb.sav.4242-0.part kerbwick-probe.4242-1.part .game-0011aabb.sav.part-77-2-1f3a .kerbwick-probe.part-77-0-ab)
mine=(notes.part "game-0011aabb.sav.part" kerbwick-probe.part)
for f in "${left[@]}" "${mine[@]}"; do echo "half" >"$saves/$f"; touch -d '1 hour ago' "$saves/$f"; done
mkdir "$saves/.kerbwick-probe" "$saves/kerbwick-probe"  # nothing of a probe's names turns saving off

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

for f in "${left[@]}"; do [ -e "$saves/$f" ] && fail "$f, left by a killed game, is still there"; done
for f in "${mine[@]}"; do [ "$(cat "$saves/$f" 2>/dev/null)" = half ] || fail "the player's $f was touched"; done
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
