#!/usr/bin/env bash
# A check that gives the game a data folder of its own (XDG_DATA_HOME) gives
# it a settings folder of its own too (XDG_CONFIG_HOME), or takes both from
# tests/e2e/lib/window.sh: run by hand outside ctest, it would otherwise read
# the player's own settings (his keys, his pace, classic pictures) and
# compare or play with them.
set -uo pipefail
tests="$(cd "$(dirname "$0")/.." && pwd)"
bad=0
while IFS= read -r f; do
  grep -q 'XDG_CONFIG_HOME' "$f" && continue
  grep -q 'lib/window\.sh' "$f" && continue
  echo "$f: sets XDG_DATA_HOME for the game but not XDG_CONFIG_HOME"
  bad=1
done < <(grep -rlE 'XDG_DATA_HOME *=|XDG_DATA_HOME=' "$tests" --include='*.py' --include='*.sh' | grep -v '/house/')
[ $bad = 0 ] && echo "every check that gives the game its own data folder gives it its own settings folder too"
exit $bad
