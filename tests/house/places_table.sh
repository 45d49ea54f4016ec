#!/usr/bin/env bash
# The manual's table of every city's places (docs/playing.md) is the one kerbwick-places-table
# writes from the door and place tables. The check also has to see a copy
# that drifted: a price changed, a row lost, a row added, the markers gone.
set -uo pipefail
build="$1"
readme="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/docs/playing.md"
table="$build/kerbwick-places-table"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # check NAME WANTED_STATUS FILE
  out="$("$table" --check "$3" 2>&1)"; rc=$?
  if [ "$rc" -eq "$2" ]; then echo "ok   $1 (status $rc)"
  else echo "FAIL $1: status $rc, wanted $2"; echo "$out"; failures=$((failures + 1)); fi
}

check "the committed manual" 0 "$readme"

begin='<!-- places: written by kerbwick-places-table'
end='<!-- end of places -->'
# a copy with one change inside the table: sed on the lines between the markers
drift() {  # drift NAME SED_COMMAND
  sed "\|$begin|,\|$end|{$2}" "$readme" >"$work/playing.md"
  if cmp -s "$readme" "$work/playing.md"; then echo "FAIL $1: the change did nothing"; failures=$((failures + 1)); return; fi
  check "$1" 1 "$work/playing.md"
}
drift "a price changed" '0,/| \$4 |/s/| \$4 |/| $5 |/'
drift "a row lost" '/SOUP KITCHEN/d'
drift "a row added" '/BARBER SHOP/p'
drift "an hour changed" '0,/7:00–18:00/s/7:00–18:00/8:00–18:00/'

grep -vF -- "$end" "$readme" >"$work/playing.md"
check "no end marker" 2 "$work/playing.md"

# writing puts the table back into a drifted copy
sed "\|$begin|,\|$end|{/SOUP KITCHEN/d}" "$readme" >"$work/playing.md"
"$table" --write "$work/playing.md"
if cmp -s "$readme" "$work/playing.md"; then echo "ok   --write restores the table"
else echo "FAIL --write did not restore the table"; diff "$readme" "$work/playing.md" | head; failures=$((failures + 1)); fi

exit $((failures > 0))
