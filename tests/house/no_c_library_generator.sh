#!/usr/bin/env bash
# The game and the scenario runner (which records the replays of the suite)
# draw their random numbers from the game's own generator (game_rand()),
# never from the C library, whose numbers differ from one system to the next.
set -uo pipefail
build="$1"
syms=$(nm -D -u "$build/kerbwick" "$build/kerbwick-scenario") || exit 2
if grep -E '^ +U (s?rand|s?random|rand_r|random_r|srandom_r|initstate|setstate|[delmnsj]?rand48)(_r)?(@|$)' <<<"$syms"; then
  echo "the C library's generator is called above; draw from game_rand() instead"
  exit 1
fi
echo "no C library generator in the game or the scenario runner"
