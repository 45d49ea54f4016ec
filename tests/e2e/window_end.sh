#!/usr/bin/env bash
# The end always comes: SIGTERM, SIGINT and SIGHUP end the game within a
# second, with status 0, on the title, on the street, on the game-over
# screen, in a message window and in a black second; a lost display ends it
# within a second with one line and a non-zero status; with no display at all
# it says so and returns 1.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/window.sh"

# Signals on the title and the street of the real game.
for sig in TERM INT HUP; do
  start_x 640x480
  start_game "$work/title.log" "$build/kerbwick"
  if wait_window && wait_screen title; then
    kill -"$sig" "$game"
    if ended_within 1000 && [ "$rc" -eq 0 ]; then echo "ok   SIG$sig on the title: ${took} ms"
    else fail "SIG$sig on the title: status $rc after ${took} ms"; fi
  else fail "SIG$sig on the title: no title (the game said: $(screens_since 0))"; fi
  stop_x
done

start_x 640x480
start_game "$work/street.log" "$build/kerbwick"
if wait_window && wait_screen title && press Return && wait_screen street; then
  kill -TERM "$game"
  if ended_within 1000 && [ "$rc" -eq 0 ]; then echo "ok   SIGTERM on the street: ${took} ms"
  else fail "SIGTERM on the street: status $rc after ${took} ms"; fi
else fail "street: no street (the game said: $(screens_since 0))"; fi
stop_x

# The modal screens, reached by the scenario runner in a real window: the
# signal arrives while the screen waits (once the game says it shows it); the
# runner's loop then ends by itself and every expectation of the script must
# hold.
modal() {  # name, the screens the game has shown then, script, the limit in ms
  local name="$1" mark="$2"
  printf '%s\n' "$3" >"$work/$name.txt"
  start_x 640x480
  start_game "$work/$name.log" "$build/kerbwick-scenario" --window "$work/$name.txt"
  if ! wait_window || ! wait_screen title; then fail "$name: no title"; stop_x; return; fi
  press Return
  if ! wait_screens "$mark"; then
    fail "$name: never showed the $mark (it said: $(screens_since 0))"; cat "$work/$name.log"; stop_x; return
  fi
  kill -TERM "$game"
  if ended_within "${4:-1000}" && [ "$rc" -eq 0 ] && grep -q "0 failed" "$work/$name.log"; then
    echo "ok   SIGTERM $name: ${took} ms"
  else
    fail "SIGTERM $name: status $rc after ${took} ms"; cat "$work/$name.log"
  fi
  stop_x
}
modal "on the game-over screen" "title black game over" "set energy 0
set alcohol 0
pass 1
expect exited 1
expect exit_code 0
expect energy 0"
modal "in a message window" "title black window" "set money 40
set player_busy 1
set pending_message 2
pass 1
expect money 40
expect metro_ticket_days 0
pass 1
expect exited 1
expect exit_code 0"
# In the black second of a metro trip: a wait that ignored the signal would
# hold out for most of a second more.
modal "in a black second" "title black black" "city 1
pass 1
expect exited 1
expect exit_code 0" 600

# The display goes away under the running game.
start_x 640x480
start_game "$work/lost.log" "$build/kerbwick"
if wait_window && wait_screen title && press Return && wait_screen street; then
  before=$(cpu_ticks "$game")
  kill -9 "$xvfb" 2>/dev/null
  if ended_within 1000 && [ "$rc" -ne 0 ] && [ "$(wc -l <"$work/lost.log")" -eq 1 ]; then
    echo "ok   display lost: status $rc after ${took} ms: $(cat "$work/lost.log")"
  else
    fail "display lost: status $rc after ${took} ms, cpu ticks since: $(( $(cpu_ticks "$game" || echo 0) - before ))"
    cat "$work/lost.log"
  fi
else fail "display lost: no street (the game said: $(screens_since 0))"; fi
wait "$xvfb" 2>/dev/null

# No display at all, unset or naming one without a server.
for how in unset ":$((200 + RANDOM % 100))"; do
  if [ "$how" = unset ]; then start_game "$work/none.log" env -u DISPLAY -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$build/kerbwick"
  else start_game "$work/none.log" env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY="$how" "$build/kerbwick"; fi
  if ended_within 2000 && [ "$rc" -eq 1 ] && [ "$(grep -c '^no display: ' "$work/none.log")" -eq 1 ] \
     && [ "$(grep -vc 'XDG_RUNTIME_DIR' "$work/none.log")" -eq 1 ]; then
    echo "ok   no display ($how): ${took} ms"
  else
    fail "no display ($how): status $rc after ${took} ms"; cat "$work/none.log"
  fi
done

[ "$failures" -eq 0 ] && echo "ok" || exit 1
