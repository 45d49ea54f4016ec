#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs the suite there,
# with the long soak.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Debugging information of level 1 (functions and line numbers, all the
# sanitizers' reports name, no local variables): a quarter less to compile.
"$root/scripts/setup.sh" "$root/build-sanitize" -DKERBWICK_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
cd "$root/build-sanitize"
source "$root/scripts/sanitize-env.sh"
# One test more than the cores, as ./run-tests.sh.
ctest --output-on-failure -j"$(($(nproc) + 1))" "$@"
