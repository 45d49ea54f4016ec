#!/usr/bin/env bash
# Every test is named KIND/NAME with a known kind and labelled KIND alone, so
# that `ctest -L KIND` runs exactly the tests named KIND/.
set -uo pipefail
build="$1"
cd "$build" || exit 1
kinds="unit scenario replay e2e faults art lang soak sanitize house windows web"
names() { ctest -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p' | sort; }
all="$(names)"
failures=0
[ -n "$all" ] || { echo "FAIL ctest lists no test"; exit 1; }
stray="$(grep -vE "^($(tr ' ' '|' <<<"$kinds"))/" <<<"$all")"
if [ -z "$stray" ]; then echo "ok   every test has a kind: $(wc -l <<<"$all") tests"
else echo "FAIL tests without a kind: $stray"; failures=$((failures + 1)); fi
for k in $kinds; do
  by_label="$(names -L "^$k\$")"
  by_name="$(grep "^$k/" <<<"$all")"
  # the sanitizer build's and the Windows build's checks are there only in those set-ups
  if [ -z "$by_name" ] && [ "$k" != sanitize ] && [ "$k" != windows ]; then echo "FAIL $k: no test of this kind"; failures=$((failures + 1))
  elif [ "$by_label" = "$by_name" ]; then echo "ok   $k: $(grep -c . <<<"$by_name") by name and by label"
  else echo "FAIL $k: the label and the name pick different tests:"; diff <(echo "$by_name") <(echo "$by_label") | head
    failures=$((failures + 1)); fi
done
echo "$failures failed"
[ $failures -eq 0 ]
