#!/usr/bin/env bash
# Set-up's installer waits for another package manager instead of failing:
# with dpkg's lock held for a few seconds, installing an installed package
# succeeds once the lock is free, and says it waited in one line.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: holding dpkg's lock needs root"; exit 77; }
lock=/var/lib/dpkg/lock-frontend
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Another package manager: holds the lock for 4 seconds.
python3 - "$lock" "$work/held" <<'P' &
import fcntl, sys, time
f = open(sys.argv[1], 'w')
fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[2], 'w').close()
time.sleep(4)
P
holder=$!
for _ in $(seq 50); do [ -e "$work/held" ] && break; sleep 0.1; done
start=$SECONDS
out="$("$here/../../scripts/apt-install.sh" python3 2>&1)"; rc=$?
waited=$((SECONDS - start))
wait $holder
said="$(grep -c '^Waiting for another package manager' <<<"$out")"
if [ $rc -eq 0 ] && [ "$said" -eq 1 ] && [ $waited -ge 2 ] && ! grep -q 'Waiting for cache lock' <<<"$out"; then
  echo "ok   waited ${waited} s for the lock, said so once: $(grep '^Waiting' <<<"$out")"
  echo "1 passed, 0 failed"
else
  echo "FAIL status $rc after ${waited} s, the waiting line $said times: $out"
  echo "0 passed, 1 failed"
  exit 1
fi
