#!/usr/bin/env bash
# The scenario runner refuses what is not a script: each case must end with
# exit status 2 and a script error that names the line. A script whose modal
# screen waits for a key never given fails (status 1) where it waited, with the
# screen closed and freed (the sanitizer build's leak check sees to that), and
# runs no command after it.
set -uo pipefail
build="$1"
runner="$build/kerbwick-scenario"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# Whether every line of the wanted text is in the output.
has_all() {  # output, wanted
  local l
  while IFS= read -r l; do grep -qF -- "$l" <<<"$1" || return 1; done <<<"$2"
}

check() {  # name, path, expected text (each of its lines), [exit status, 2 by default]
  local out rc
  out="$(cd "$build" && "$runner" "$2" 2>&1)"; rc=$?
  if [ $rc -eq "${4:-2}" ] && has_all "$out" "$3"; then echo "ok   $1: $out"
  else echo "FAIL $1: exit $rc: $out (wanted '$3')"; failures=$((failures + 1)); fi
}

mkdir "$work/folder"
check "a folder" "$work/folder" "line 0: $work/folder is not a script file"
check "no such file" "$work/nothing.txt" "line 0: cannot read $work/nothing.txt"
: >"$work/empty.txt"
check "an empty file" "$work/empty.txt" "line 0: $work/empty.txt holds no command"
printf '# nothing but a comment\n\n' >"$work/comments.txt"
check "only comments" "$work/comments.txt" "line 0: $work/comments.txt holds no command"

# Scripts of one bad line after a good one: script | expected error.
while IFS='|' read -r script want; do
  [ -z "$script" ] && continue
  printf 'pass 1\n%s\n' "$script" >"$work/s.txt"
  check "$script" "$work/s.txt" "$want"
done <<'T'
pass 99999999999999999999|line 2: pass takes a whole number from 0 to 100000000
pass 100000001|line 2: pass takes a whole number from 0 to 100000000
pass -1|line 2: pass takes a whole number
frame_ms 99999999999999999999|line 2: frame_ms takes a whole number from 0 to 86400000
city 4|line 2: city takes 0 to 3
set money 1e300|line 2: out of range for money: 1e300
set player_x 40000|line 2: out of range for player_x: 40000
expect money inf|line 2: not a number: inf
T
printf 'seed 99999999999\n' >"$work/s.txt"
check "seed too large" "$work/s.txt" "line 1: seed takes a whole number from 0 to 4294967295"

# Modal screens left waiting: script | the failure; nothing after it runs, so
# the last expect is never counted.
while IFS='|' read -r name script want; do
  [ -z "$name" ] && continue
  printf '%b' "$script" >"$work/s.txt"
  check "$name" "$work/s.txt" "$want"$'\n'"0 passed, 1 failed" 1
done <<'T'
the bar meeting|set player_busy 1\nset pending_message 4\npass 3\nexpect money 99\n|line 3: pass 1: a modal screen waited for a key that never came
the game-over screen|pass 2\nset energy 0\nset alcohol 0\npass 5\nexpect money 99\n|line 4: pass 3: a modal screen waited for a key that never came
T

echo "$failures failed"
[ $failures -eq 0 ]
