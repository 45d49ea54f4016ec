# Sourced by the end-to-end tests: the real game in a real window under Xvfb.
#
#   play_in_window DIR COMMAND...
# starts COMMAND with DIR as its working directory, presses Return on the
# title, checks that the street shows, presses Escape and checks that the game
# ends with result 0. Prints what went wrong and returns 1 on a failure.
# KERBWICK_SHOTS, when set, names a folder that receives the street's picture.

# Starts Xvfb on a display number that nobody on the machine uses; sets
# xvfb (its process) and display. Other sandboxes on a shared machine may
# keep their own /tmp, so a free lock file there proves nothing: the
# listening sockets, which X clients try first, are what count.
_start_xvfb() {  # scratch folder
  local n
  for _ in $(seq 20); do
    n=$((200 + RANDOM % 800))
    grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do
      kill -0 "$xvfb" 2>/dev/null || break
      if grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; then display=":$n"; return 0; fi
      sleep 0.05
    done
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
  done
  return 1
}

# Ends a process, by force when it does not end within two seconds.
_end_process() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 20); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

play_in_window() {
  local dir="$1"; shift
  local scratch display="" xvfb="" game="" win="" colours rc
  scratch="$(mktemp -d)"
  _play_in_window_end() {
    [ -n "$game" ] && _end_process "$game"
    [ -n "$xvfb" ] && _end_process "$xvfb"
    rm -rf "$scratch"
  }
  if ! _start_xvfb "$scratch"; then echo "FAIL: Xvfb did not start"; cat "$scratch/xvfb.log"; _play_in_window_end; return 1; fi
  for _ in $(seq 50); do DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

  (cd "$dir" && DISPLAY="$display" exec "$@") >"$scratch/out.log" 2>&1 &
  game=$!
  for _ in $(seq 100); do
    win="$(DISPLAY="$display" xdotool search --name "Kerbwick - Rizidaduri" 2>/dev/null | head -1)"
    [ -n "$win" ] && break; sleep 0.1
  done
  if [ -z "$win" ]; then echo "FAIL: no window"; cat "$scratch/out.log"; _play_in_window_end; return 1; fi
  # Colours in the top half of the screen: one while the window is black,
  # a few on the title, many on the street.
  _colours() {
    DISPLAY="$display" import -window root "$scratch/screen.png" 2>/dev/null &&
      convert "$scratch/screen.png" -crop 640x300+0+0 +repage -format %k info: 2>/dev/null || echo 0
  }
  # Return once the title shows (a slow start, under the sanitizers or on a
  # busy machine, takes its time), then the street within the same patience.
  colours=0
  for _ in $(seq 60); do colours="$(_colours)"; [ "$colours" -ge 5 ] && break; sleep 0.25; done
  if [ "$colours" -lt 5 ]; then echo "FAIL: the title did not show ($colours colours)"; cat "$scratch/out.log"; _play_in_window_end; return 1; fi
  DISPLAY="$display" xdotool windowfocus --sync "$win" 2>/dev/null || true
  DISPLAY="$display" xdotool key --window "$win" Return
  for _ in $(seq 80); do colours="$(_colours)"; [ "$colours" -gt 20 ] && break; sleep 0.25; done
  cp "$scratch/screen.png" "$scratch/street.png"
  echo "colours on the street: $colours"
  [ -n "${KERBWICK_SHOTS:-}" ] && cp "$scratch/street.png" "$KERBWICK_SHOTS/e2e_street.png"
  DISPLAY="$display" xdotool key --window "$win" Escape
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game" 2>/dev/null; then echo "FAIL: still running after Escape"; cat "$scratch/out.log"; _play_in_window_end; return 1; fi
  wait "$game"; rc=$?; game=""
  if [ "$rc" -ne 0 ]; then echo "FAIL: exit status $rc"; cat "$scratch/out.log"; _play_in_window_end; return 1; fi
  if [ "$colours" -le 20 ]; then echo "FAIL: the street did not show"; _play_in_window_end; return 1; fi
  _play_in_window_end
  return 0
}
