#!/usr/bin/env bash
# Set up (install, configure, build, generate the artwork) and play.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build"
cd "$root/build"
exec ./kerbwick
