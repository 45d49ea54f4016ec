#!/bin/bash
# Records the replays of the regression suite again: each script
# tests/replays/NAME.txt (a player's keys and passes, run by the headless
# scenario runner) becomes tests/replays/NAME.kwr, which `kerbwick --verify`
# checks in the test suite. Run it only when play is meant to change (a new
# price, a new rule): the replays then hold the new behaviour. Review the
# scripts' expectations first; a script that fails is not recorded. The won
# game's script is written by build/kerbwick-win-route (see
# tests/replays/win_route.cpp); write it again first if it no longer wins.
#   scripts/record-replays.sh [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cd "$build"
for script in "$root"/tests/replays/*.txt; do
    out="${script%.txt}.kwr"
    if ! ./kerbwick-scenario --record "$out.new" "$script"; then
        rm -f "$out.new"
        echo "$script failed; $out left as it was" >&2
        exit 1
    fi
    ./kerbwick --verify "$out.new"
    mv "$out.new" "$out"
done
