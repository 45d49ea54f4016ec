#!/usr/bin/env bash
# The suite on two busy cores, again and again: ROUNDS runs in a row of the
# whole native suite and of the whole suite under the sanitizers, each
# pinned to cores 0 and 1 (`taskset -c 0,1 ctest -j2`) while another build
# of the game, pinned to the same two cores, compiles over and over. Every
# round must be green; a line for each round gives its tests, failures and
# time, and the failing tests' output is kept.
#   scripts/two-core-proof.sh [ROUNDS] [WHICH]     (5 rounds; native and sanitize)
#     WHICH: native, sanitize or both (default)
# The builds are build/ and build-sanitize/ (made here when missing); the
# load builds into build-load/. The Windows build's checks are not part of
# it (scripts/windows-tests.sh), nor the browser's (scripts/web-tests.sh), as in
# ./run-tests.sh.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-5}"
which="${2:-both}"
cores=0,1
logs="$root/build-load/proof-logs"
mkdir -p "$logs"

"$root/scripts/setup.sh" "$root/build" >/dev/null || exit 1
[ "$which" = native ] || "$root/scripts/setup.sh" "$root/build-sanitize" -DKERBWICK_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null || exit 1
cmake -S "$root" -B "$root/build-load" -DBUILD_TESTING=OFF >/dev/null || exit 1

# The load: the game compiled again and again on the same two cores.
load() {
  while true; do
    cmake --build "$root/build-load" --target clean >/dev/null 2>&1
    taskset -c "$cores" cmake --build "$root/build-load" -j2 >/dev/null 2>&1
  done
}

# round KIND N: one run of the suite of build KIND, under the load.
round() {
  local kind="$1" n="$2" dir="$root/build" log rc start took summary
  [ "$kind" = sanitize ] && dir="$root/build-sanitize"
  log="$logs/$kind-$n.log"
  setsid bash -c "$(declare -f load); root='$root' cores='$cores' load" &
  local loader=$!
  start=$(date +%s)
  (
    cd "$dir" || exit 1
    [ "$kind" = sanitize ] && source "$root/scripts/sanitize-env.sh"
    exec taskset -c "$cores" ctest -j2 --output-on-failure -LE '^(windows|web)$'
  ) >"$log" 2>&1
  rc=$?
  took=$(( $(date +%s) - start ))
  kill -- -"$loader" 2>/dev/null
  wait "$loader" 2>/dev/null
  summary="$(grep -E 'tests passed|tests failed' "$log" | tail -1)"
  printf '%s round %d: %s, %d m %02d s (status %d)\n' "$kind" "$n" "${summary:-no summary}" $((took / 60)) \
    $((took % 60)) "$rc"
  grep -E '^\s+[0-9]+ - ' "$log" | sed 's/^/    failed: /'
  [ $rc -eq 0 ]
}

green=0 red=0
for n in $(seq "$rounds"); do
  for kind in native sanitize; do
    [ "$which" = both ] || [ "$which" = "$kind" ] || continue
    if round "$kind" "$n"; then green=$((green + 1)); else red=$((red + 1)); fi
  done
done
echo "two cores ($cores) under load: $green rounds green, $red red (logs in $logs)"
[ $red -eq 0 ]
