#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs the suite there,
# with the long soak.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build-sanitize" -DKERBWICK_SANITIZE=ON
cd "$root/build-sanitize"
source "$root/scripts/sanitize-env.sh"
ctest --output-on-failure -j"$(nproc)" "$@"
