# Shared by the end-to-end tests: an Xvfb that picks its own display and never
# resets (a reset while the game connects would leave it without a window),
# polls with generous deadlines that also watch the game stay alive, and a
# hard kill only as the last resort. Source it; $build is the build folder.

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  sleep 0.2
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=x11
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# start_x WxH [wm]: a fresh X server (and a window manager when asked);
# sets DISPLAY and xvfb.
start_x() {
  local fifo="$work/displayfd.$RANDOM"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$1x24" 3>"$fifo" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  pids+=("$xvfb")
  local n=""
  read -r -t 30 n <"$fifo"
  rm -f "$fifo"
  [ -n "$n" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$n"
  if [ "${2:-}" = wm ]; then
    jwm >/dev/null 2>&1 &
    pids+=("$!")
    # the window manager has taken the root window once it names itself there
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  fi
}

stop_x() { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }

# start_game LOG COMMAND...: runs it in the background from an empty folder; sets game.
start_game() {
  local log="$1"; shift
  (cd "$work" && exec "$@") >"$log" 2>&1 &
  game=$!
  pids+=("$game")
}

# wait_window: the game's window id in $win, within 20 s, while the game lives.
wait_window() {
  win=""
  for _ in $(seq 200); do
    kill -0 "$game" 2>/dev/null || return 1
    win="$(xdotool search --name "Kerbwick - Rizidaduri" 2>/dev/null | head -1)"
    [ -n "$win" ] && return 0
    sleep 0.1
  done
  return 1
}

# wait_output FILE TEXT: until the game has printed TEXT, within 20 s, while it lives.
wait_output() {
  for _ in $(seq 200); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    kill -0 "$game" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# press KEY...: keys to the game's window through the X test extension.
press() {
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key --delay 50 "$@"
}

# ended_within MS: waits for the game to end; sets rc and took (ms). False if
# it is still running after MS milliseconds (then it is killed hard).
# The sanitizer build (KERBWICK_E2E_SLOW=N) gets N times as long: its exit
# scans the whole heap for leaks.
ended_within() {
  local start now limit=$(( $1 * ${KERBWICK_E2E_SLOW:-1} ))
  start=$(date +%s%N)
  while kill -0 "$game" 2>/dev/null && [ "$(grep -s '^State' /proc/$game/status | awk '{print $2}')" != Z ]; do
    now=$(date +%s%N)
    if (( (now - start) / 1000000 > limit )); then
      took=$(( (now - start) / 1000000 ))
      kill -9 "$game" 2>/dev/null; wait "$game" 2>/dev/null; rc=137
      return 1
    fi
    sleep 0.01
  done
  wait "$game"; rc=$?
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  return 0
}

# The CPU time (clock ticks) the game has used so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null; }
