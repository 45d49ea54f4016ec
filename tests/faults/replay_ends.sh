#!/usr/bin/env bash
# How a replay ends, and what `kerbwick --verify` then says: a recording with
# its end matches (0); one that lost its end, or holds no pass, is no match
# (3), also when a full disk cut it inside an item; one whose end is there
# but not whole is a bad file (2); a verification stopped by
# a signal is no success (4); a recording whose game could not start leaves
# the old file as it was; a script whose last pass falls on a checkpoint
# verifies.
set -uo pipefail
build="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$build" || exit 1
failures=0
ok() { echo "ok   $1"; }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
verify() {  # name, file, wanted status, wanted text
  local out rc
  out="$(./kerbwick --verify "$2" 2>&1)"; rc=$?
  if [ $rc -eq "$3" ] && grep -qF -- "$4" <<<"$out"; then ok "$1: status $rc: $out"
  else fail "$1: status $rc (wanted $3 and '$4'): $out"; fi
}

# A script whose last pass is a checkpoint's (800 = 16 x 50), and one that is not.
for passes in 800 801; do
  printf 'seed 1\npass %s\n' "$passes" >"$work/p$passes.txt"
  ./kerbwick-scenario --record "$work/p$passes.kwr" "$work/p$passes.txt" >/dev/null
  verify "last pass $passes" "$work/p$passes.kwr" 0 "matches: $passes passes"
done

# The game's text of a replay (--dump) agrees with the file and with the
# verification: the header's seed, as many passes, the end, and at each
# item's offset the tag byte it names, the offsets rising.
./kerbwick --dump "$work/p801.kwr" >"$work/p801.dump"; rc=$?
problem="$(python3 - "$work/p801.kwr" "$work/p801.dump" <<'P'
import re, sys
data, text = open(sys.argv[1], 'rb').read(), open(sys.argv[2]).read()
items = [(int(m.group(1)), m.group(2), int(m.group(3), 16))
         for m in re.finditer(r"^(\d+) (\w+)[^\n]* tag=0x([0-9a-f]{2})$", text, re.M)]
offsets = [at for at, _, _ in items]
wrong = [f"{at} {kind}" for at, kind, tag in items if at >= len(data) or data[at] != tag]
if not re.search(r"^seed 1$", text, re.M): print("no seed 1")
if not re.search(r"^passes 801$", text, re.M) or sum(k == "pass" for _, k, _ in items) != 801: print("not 801 passes")
if not items or items[-1][1] != "final" or not re.search(r"^final yes$", text, re.M): print("no end")
if offsets != sorted(set(offsets)): print("offsets not rising")
if wrong: print("tags not in the file at", wrong[:5])
P
)"
if [ $rc -eq 0 ] && [ -z "$problem" ]; then ok "--dump: $(grep -c ' tag=' "$work/p801.dump") items, as in the file"
else fail "--dump: status $rc: $problem"; fi
./kerbwick --dump "$here/no_data.sh" >"$work/junk.dump"; rc=$?
if [ $rc -eq 2 ] && [ "$(wc -l <"$work/junk.dump")" -eq 1 ]; then ok "--dump of no replay: status 2: $(cat "$work/junk.dump")"
else fail "--dump of no replay: status $rc: $(cat "$work/junk.dump")"; fi

# The same recording without its end (the final checkpoint): it matched as
# far as it goes, but it is not a match. Its end there but not whole is a
# damaged file, not one cut short.
before="$(awk '$2 == "final" {print $1}' "$work/p801.dump")"
inside=$((before + 3))
head -c "$before" "$work/p801.kwr" >"$work/no_end.kwr"
verify "lost its end" "$work/no_end.kwr" 3 "matches up to its end at pass 801"
head -c "$inside" "$work/p801.kwr" >"$work/cut_item.kwr"
verify "cut inside its end" "$work/cut_item.kwr" 2 "the game's end (its last checkpoint) at byte $before is not whole"

# A full disk (here a file size limit of 8 kB): the recording stops wherever
# the limit falls, the recorder says so and fails, and what was written plays
# up to its last whole pass.
printf 'seed 2\nkey left\npass 900\nkey right\npass 900\nkey escape\npass 5\n' >"$work/long.txt"
(trap '' XFSZ; ulimit -f 8; exec ./kerbwick-scenario --record "$work/full.kwr" "$work/long.txt") >"$work/full.log" 2>&1
rc=$?
if [ $rc -eq 2 ] && grep -q "could not be written" "$work/full.log" && grep -q "the recording is cut short" "$work/full.log" &&
   [ "$(stat -c %s "$work/full.kwr")" -eq 8192 ]; then
  ok "a full disk stops the recording at 8192 bytes and the recorder fails"
  verify "full disk" "$work/full.kwr" 3 "cut short"
else fail "full disk: status $rc, $(stat -c %s "$work/full.kwr" 2>&1) bytes: $(cat "$work/full.log")"; fi

# The header alone holds no pass: nothing was verified. The header ends
# where the first item begins.
head -c "$(./kerbwick --dump "$work/p800.kwr" | awk '/ tag=/ {print $1; exit}')" "$work/p800.kwr" >"$work/header.kwr"
verify "header only" "$work/header.kwr" 3 "holds no pass"

# A verification stopped by a signal has not verified the game: the signal
# comes once the game says it plays the street, some 150,000 passes before
# the end of the won game.
for sig in TERM INT HUP; do
  rm -f "$work/sig.screens"
  KERBWICK_REPORT="$work/sig.screens" ./kerbwick --verify "$here/../replays/win_with_credits.kwr" >"$work/sig.log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do grep -qx street "$work/sig.screens" 2>/dev/null && break; sleep 0.1; done
  kill -s $sig $pid
  wait $pid; rc=$?
  if [ $rc -eq 4 ] && grep -q "interrupted at pass" "$work/sig.log"; then ok "SIG$sig: status 4: $(cat "$work/sig.log")"
  else fail "SIG$sig: status $rc: $(cat "$work/sig.log")"; fi
done

# A recording whose game cannot start (no display) leaves the old file alone.
cp "$work/p800.kwr" "$work/keep.kwr"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./kerbwick --record "$work/keep.kwr" 2>&1)"; rc=$?
if [ $rc -eq 1 ] && cmp -s "$work/p800.kwr" "$work/keep.kwr" && [ ! -e "$work/keep.kwr.part" ]; then
  ok "no display: the old recording is kept"
else fail "no display: status $rc, $(cmp "$work/p800.kwr" "$work/keep.kwr" 2>&1) $(ls "$work"): $out"; fi

echo "$failures failed"
[ $failures -eq 0 ]
