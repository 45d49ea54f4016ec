#!/usr/bin/env bash
# A game that finds no pictures and font says where it looked, in one line,
# and ends with result 1; a working directory with an unrelated gfx folder is
# passed over for the data beside the game.
set -uo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
export SDL_VIDEODRIVER=dummy

# A copy of the game far from any data.
mkdir -p "$work/prefix/games" "$work/here/gfx"
cp "$build/kerbwick" "$work/prefix/games/"
out="$(cd "$work/here" && "$work/prefix/games/kerbwick" 2>&1)"; rc=$?
want="looked in $work/here, $work/prefix/games, $work/prefix/share/kerbwick, $work/prefix/share/games/kerbwick"
if [ $rc -eq 1 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -qF -- "$want" <<<"$out"; then echo "ok   no data: $out"
else echo "FAIL no data: rc $rc: $out"; failures=$((failures + 1)); fi

# The game from the build folder, started where a gfx folder (but no font)
# lies about: it plays from the build folder.
cat >"$work/runs.txt" <<'S'
pass 30
expect exited 0
key escape
pass 2
expect exit_code 0
S
out="$(cd "$work/here" && "$build/kerbwick-scenario" "$work/runs.txt" 2>&1)"; rc=$?
if [ $rc -eq 0 ]; then echo "ok   unrelated gfx passed over"
else echo "FAIL unrelated gfx: rc $rc: $out"; failures=$((failures + 1)); fi

# A working directory with a gfx/ and fonts/ of its own shadows the build's
# data: the first line names the folder the game read, and only the first;
# a scenario run there fails with the runner's own status (3), whatever the
# script expects, instead of passing with nothing run.
mkdir -p "$work/shadow/gfx" "$work/shadow/fonts"
cp "$build"/fonts/*.ttf "$work/shadow/fonts/"
out="$(cd "$work/shadow" && "$build/kerbwick-scenario" "$work/runs.txt" 2>&1)"; rc=$?
named="$(grep -cF "(the game's data folder is $work/shadow)" <<<"$out")"
if [ $rc -eq 3 ] && [ "$named" -eq 1 ] && head -1 <<<"$out" | grep -qF "data folder is $work/shadow)" &&
   grep -qx 'start-up: the game did not start (result 1)' <<<"$out"; then
  echo "ok   shadowing data folder named once; the script fails with status 3"
else echo "FAIL shadowing data folder: rc $rc, named $named times: $(head -3 <<<"$out")"; failures=$((failures + 1)); fi

echo "$failures failed"
[ $failures -eq 0 ]
