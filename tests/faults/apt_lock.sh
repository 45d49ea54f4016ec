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
# Another package manager: holds the lock until the installer has said that
# it waits (at most 5 minutes), and a second more.
python3 - "$lock" "$work/held" "$work/out" <<'P' &
import fcntl, sys, time
f = open(sys.argv[1], 'w')
fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[2], 'w').close()
for _ in range(3000):
    try:
        if 'Waiting for another package manager' in open(sys.argv[3]).read():
            break
    except OSError:
        pass
    time.sleep(0.1)
time.sleep(1)
open(sys.argv[2] + '.freed', 'w').close()
P
holder=$!
for _ in $(seq 600); do [ -e "$work/held" ] && break; sleep 0.1; done
"$here/../../scripts/apt-install.sh" python3 >"$work/out" 2>&1; rc=$?
out="$(cat "$work/out")"
wait $holder
said="$(grep -c '^Waiting for another package manager' <<<"$out")"
# the installer ended after the lock was freed, not before
if [ $rc -eq 0 ] && [ "$said" -eq 1 ] && [ -e "$work/held.freed" ] && ! grep -q 'Waiting for cache lock' <<<"$out"; then
  echo "ok   waited for the lock, said so once: $(grep '^Waiting' <<<"$out")"
  echo "1 passed, 0 failed"
else
  echo "FAIL status $rc, the waiting line $said times, the lock $([ -e "$work/held.freed" ] || echo "not ")freed first: $out"
  echo "0 passed, 1 failed"
  exit 1
fi
