#!/usr/bin/env bash
# Where a recording goes: `--record FILE` writes a part file of its own
# (made exclusively, never through a link, under a name no other run takes)
# and gives it FILE's name once the game has started. What FILE must not
# be (a pipe, a folder, a link, a device, a read-only file) is refused in
# one line with a non-zero status and left as it was; the user's own
# FILE.part, a file or a link, is never written; two games recording to the
# same name both keep a whole recording; and a full disk ends the game's
# recording with "the recording is cut short" and a non-zero status,
# leaving an older FILE as it was.
set -uo pipefail
build="$1"
work="$(mktemp -d)"
game_pid=""
trap '[ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$build" || exit 1
failures=0
ok() { echo "ok   $1"; }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
verify_ok() { ./kerbwick --verify "$1" >"$work/verify.log" 2>&1 && grep -q "matches" "$work/verify.log"; }
printf 'seed 4\nkey left\npass 120\nkey down\npass 10\n' >"$work/short.txt"

# What FILE is | how to make it | the reason given.
echo precious >"$work/precious"
while IFS='|' read -r what make reason; do
  [ -z "$what" ] && continue
  target="$work/target-${what// /_}"
  eval "$make" 2>/dev/null || { echo "skip $what: cannot make one here"; continue; }
  before="$(ls -ld "$target"; [ -f "$target" ] && [ ! -L "$target" ] && cat "$target")"
  for program in kerbwick kerbwick-scenario; do
    if [ $program = kerbwick ]; then out="$(./kerbwick --record "$target" 2>&1)"; rc=$?
    else out="$(./kerbwick-scenario --record "$target" "$work/short.txt" 2>&1)"; rc=$?; fi
    after="$(ls -ld "$target"; [ -f "$target" ] && [ ! -L "$target" ] && cat "$target")"
    parts="$(ls "$work" | grep -c '\.part$')"
    if [ $rc -ne 0 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && [ "$out" = "cannot record to $target: $reason" ] &&
       [ "$before" = "$after" ] && [ "$parts" -eq 0 ]; then
      ok "$program --record onto $what: status $rc: $out"
    else
      fail "$program --record onto $what: status $rc, $parts part files, '$before' became '$after': $out"
    fi
  done
done <<'T'
a pipe|mkfifo "$target"|it is a pipe, not a file
a folder|mkdir "$target"|it is a folder, not a file
a link|ln -s "$work/precious" "$target"|it is a link, not a file
a device|mknod "$target" c 1 3|it is a device, not a file
a read-only file|echo mine >"$target" && chmod 444 "$target"|it is read-only
T
[ "$(cat "$work/precious")" = precious ] || fail "the link's target was written: $(head -c 20 "$work/precious")"

# The user's own FILE.part, a file or a link to one, is nobody's part file.
for kind in file link; do
  rm -f "$work/mine.kwr" "$work/mine.kwr.part"
  if [ $kind = file ]; then echo "my notes" >"$work/mine.kwr.part"; else ln -s "$work/precious" "$work/mine.kwr.part"; fi
  out="$(./kerbwick-scenario --record "$work/mine.kwr" "$work/short.txt" 2>&1)"; rc=$?
  kept="$(cat "$work/mine.kwr.part")"
  if [ $rc -eq 0 ] && verify_ok "$work/mine.kwr" && { [ "$kept" = "my notes" ] || [ "$kept" = precious ]; } &&
     [ "$(cat "$work/precious")" = precious ]; then
    ok "a $kind of the user's at FILE.part is left alone: $(cat "$work/verify.log")"
  else fail "a $kind at FILE.part: status $rc, it holds '$(head -c 20 "$work/mine.kwr.part")': $out"; fi
done
rm -f "$work/mine.kwr.part"

# Two games recording to one name at once: the first has taken the name and
# is held still (SIGSTOP) while the second records from start to end; then
# the first goes on and is ended by a signal. Each must keep a whole
# recording that verifies, the second under its own part file's name.
printf 'seed 5\nkey left\npass 50000000\n' >"$work/long.txt"
./kerbwick-scenario --record "$work/same.kwr" "$work/long.txt" >"$work/first.log" 2>&1 &
game_pid=$!
# It has taken the name once same.kwr is there and its part gone, and is
# past naming it (and holds no folder's lock) once same.kwr has grown since.
named=""
for _ in $(seq 600); do
  size="$(stat -c %s "$work/same.kwr" 2>/dev/null)"
  if [ -z "$named" ] && [ -n "$size" ] && ! ls "$work" | grep -q '^same\.kwr\..*\.part$'; then named=$size
  elif [ -n "$named" ] && [ "$size" -gt "$named" ]; then break; fi
  kill -0 $game_pid 2>/dev/null || break
  sleep 0.1
done
if ! kill -STOP $game_pid 2>/dev/null || [ ! -s "$work/same.kwr" ]; then
  fail "the first game did not take the name same.kwr: $(cat "$work/first.log")"
else
  out="$(./kerbwick-scenario --record "$work/same.kwr" "$work/short.txt" 2>&1)"; rc2=$?
  kill -CONT $game_pid; kill -TERM $game_pid; wait $game_pid; rc1=$?; game_pid=""
  second="$(sed -n 's/^cannot name the replay .* it is recorded as \(.*\)$/\1/p' <<<"$out")"
  if [ $rc1 -eq 0 ] && [ $rc2 -eq 0 ] && verify_ok "$work/same.kwr" && first="$(cat "$work/verify.log")" &&
     [ -n "$second" ] && verify_ok "$second"; then
    ok "two games to one name: the first's verifies ($first), the second's as $(basename "$second") ($(cat "$work/verify.log"))"
  else
    fail "two games to one name: status $rc1 and $rc2, $(./kerbwick --verify "$work/same.kwr" 2>&1): $out $(cat "$work/first.log")"
  fi
fi

# A full disk (no byte may be written; SIGXFSZ ignored as a full disk sends
# none): the game's own recording. It runs with no display (asked for), is
# ended by a signal at its title, and must say that the recording is cut
# short and fail, the older recording untouched. Its output and the screens
# it reports go through pipes, which the size limit does not stop.
./kerbwick-scenario --record "$work/old.kwr" "$work/short.txt" >/dev/null
cp "$work/old.kwr" "$work/old.copy"
mkfifo "$work/screens" "$work/out"
exec 4<>"$work/screens"
cat "$work/out" >"$work/full.log" &
cat_pid=$!
(trap '' XFSZ; ulimit -f 0
 exec env SDL_VIDEODRIVER=dummy KERBWICK_REPORT="$work/screens" ./kerbwick --record "$work/old.kwr") >"$work/out" 2>&1 &
game_pid=$!
screen=""
read -r -t 60 -u 4 screen
kill -TERM $game_pid; wait $game_pid; rc=$?; game_pid=""
wait $cat_pid
if [ "$screen" = title ] && [ $rc -ne 0 ] && grep -q "^the recording is cut short" "$work/full.log" &&
   cmp -s "$work/old.kwr" "$work/old.copy" && ! ls "$work" | grep -q '^old\.kwr\..*\.part$'; then
  ok "a full disk: status $rc: $(tail -1 "$work/full.log")"
else
  fail "a full disk: at '$screen', status $rc, $(cmp "$work/old.kwr" "$work/old.copy" 2>&1) $(ls "$work"): $(cat "$work/full.log")"
fi

echo "$failures failed"
[ $failures -eq 0 ]
