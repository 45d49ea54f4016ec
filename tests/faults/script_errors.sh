#!/usr/bin/env bash
# The scenario runner refuses what is not a script: each case must end with
# exit status 2 and a script error that names the line.
set -uo pipefail
build="$1"
runner="$build/kerbwick-scenario"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # name, path, expected text
  local out rc
  out="$(cd "$build" && "$runner" "$2" 2>&1)"; rc=$?
  if [ $rc -eq 2 ] && grep -qF -- "$3" <<<"$out"; then echo "ok   $1: $out"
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
frame_ms 99999999999999999999|line 2: frame_ms takes a whole number from 0 to 60000
city 4|line 2: city takes 0 to 3
set money 1e300|line 2: out of range for money: 1e300
set player_x 40000|line 2: out of range for player_x: 40000
expect money inf|line 2: not a number: inf
T
printf 'seed 99999999999\n' >"$work/s.txt"
check "seed too large" "$work/s.txt" "line 1: seed takes a whole number from 0 to 4294967295"

echo "$failures failed"
[ $failures -eq 0 ]
