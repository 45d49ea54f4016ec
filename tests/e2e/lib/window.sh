# Sourced by the end-to-end tests: the game in a real window under an Xvfb
# that picks its own display and never resets (a reset while the game
# connects would leave it without a window), waits for what the game says
# (the screen it shows, a line it prints, its end) with generous deadlines
# that also watch the game stay alive, never for a fixed time, and a hard
# kill only as the last resort. $build is the build folder.
#
# On sourcing: $work, a scratch folder, and every process started here end
# when the test exits (after the commands given to at_exit); fail counts
# failures in $failures.

work="$(mktemp -d)"
pids=()
exit_hooks=()
at_exit() { exit_hooks+=("$1"); }
cleanup() {
  local h p
  for h in "${exit_hooks[@]}"; do $h; done
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  sleep 0.2
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=x11
# The game keeps its saved games in a folder of the test's own: none of the
# player's, and a fresh title (without a saved game to offer) in every test.
export XDG_DATA_HOME="$work/data"
# ... and its settings (none: the game's defaults).
export XDG_CONFIG_HOME="$work/config"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The limits of every wait below, in seconds: generous, as a slow start or a
# busy machine takes its time; a wait that runs out is a failure. The
# sanitizer build (KERBWICK_E2E_SLOW=N) gets N times as long.
slow=${KERBWICK_E2E_SLOW:-1}

# start_x WxH [wm]: a fresh X server (tests/lib/xvfb.sh) and a window
# manager when asked; sets DISPLAY and xvfb.
start_x() {
  local fifo="$work/displayfd.$RANDOM"
  mkfifo "$fifo"
  "$(dirname "${BASH_SOURCE[0]}")/../../lib/xvfb.sh" "$1" >"$fifo" &
  xvfb=$!
  pids+=("$xvfb")
  local n=""
  read -r -t $((30 * slow)) n <"$fifo"
  rm -f "$fifo"
  [ -n "$n" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$n"
  if [ "${2:-}" = wm ]; then
    jwm >/dev/null 2>&1 &
    pids+=("$!")
    # the window manager has taken the root window once it names itself there
    local i
    for i in $(seq $((300 * slow))); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && return 0
      sleep 0.1
    done
    echo "FAIL: the window manager did not start"; exit 1
  fi
}

stop_x() { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }

# start_game LOG COMMAND...: runs it in the background from $work (or from
# $game_dir when set); sets game, and screens: the file where the game says
# which screen it shows (KERBWICK_REPORT), one line at each change.
start_game() {
  local log="$1"; shift
  screens="${log%.log}.screens"
  rm -f "$screens"
  (cd "${game_dir:-$work}" && KERBWICK_REPORT="$screens" exec "$@") >"$log" 2>&1 &
  game=$!
  pids+=("$game")
}

# wait_window: the game's window id in $win, within 60 s, while the game lives.
wait_window() {
  win=""
  local i
  for i in $(seq $((600 * slow))); do
    kill -0 "$game" 2>/dev/null || return 1
    win="$(xdotool search --name "Kerbwick - Rizidaduri" 2>/dev/null | head -1)"
    [ -n "$win" ] && return 0
    sleep 0.1
  done
  return 1
}

# wait_output FILE TEXT: until the game has printed TEXT, within 60 s, while it lives.
wait_output() {
  local i
  for i in $(seq $((600 * slow))); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    kill -0 "$game" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# screen_now: the screen the game said it shows last ("" before the first).
screen_now() { tail -n 1 "$screens" 2>/dev/null; }
# screens_seen: how many screens the game has reported so far.
screens_seen() { wc -l <"$screens" 2>/dev/null || echo 0; }
# screens_since N: the screens reported after the first N, on one line.
screens_since() { tail -n +"$(( $1 + 1 ))" "$screens" 2>/dev/null | paste -sd' '; }

# until_says TEXT COMMAND...: until COMMAND prints TEXT, within 60 s, while
# the game lives.
until_says() {
  local want="$1" i; shift
  for i in $(seq $((1200 * slow))); do
    [ "$("$@")" = "$want" ] && return 0
    kill -0 "$game" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# wait_screen NAME: until the game shows NAME ("title", "street", "paused",
# "help", "window", "black", "game over") and has said so. The picture is on
# the screen by then.
wait_screen() { until_says "$1" screen_now; }
# wait_screens LIST: until the screens reported so far are LIST ("title
# black black").
wait_screens() { until_says "$1" screens_since 0; }

# press KEY...: keys to the game's window through the X test extension.
press() {
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key --delay 50 "$@"
}

# game_running: the game has not ended (an ended game not yet waited for is
# a zombie, which kill -0 still finds).
game_running() {
  kill -0 "$game" 2>/dev/null && [ "$(grep -s '^State' /proc/$game/status | awk '{print $2}')" != Z ]
}

# ended_within MS: waits for the game to end; sets rc and took (ms). False if
# it is still running after MS milliseconds (then it is killed hard). The
# sanitizer build gets $slow times as long: its exit scans the whole heap for
# leaks.
ended_within() {
  local start now limit=$(( $1 * slow ))
  start=$(date +%s%N)
  while game_running; do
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

# colours SHOT: how many colours a picture shows.
colours() { convert "$1" -format %k info: 2>/dev/null || echo 0; }

# play_in_window DIR COMMAND...: starts COMMAND in DIR on a fresh 640x480
# display, presses Return once the title shows, checks that the street shows
# (its picture has many colours), presses Escape and checks that the game
# ends with result 0. Prints what went wrong and returns 1 on a failure.
# KERBWICK_SHOTS, when set, names a folder that receives the street's picture.
play_in_window() {
  local dir="$1" n=0 ok=0; shift
  start_x 640x480
  game_dir="$dir" start_game "$work/play.log" "$@"
  if ! wait_window; then
    echo "FAIL: no window"
  elif ! wait_screen title; then
    echo "FAIL: the title did not show (the game said: $(screens_since 0))"
  else
    press Return
    if ! wait_screen street; then
      echo "FAIL: the street did not show (the game said: $(screens_since 0))"
    else
      import -window root "$work/screen.png" 2>/dev/null && n="$(colours "$work/screen.png")"
      echo "colours on the street: $n"
      [ -n "${KERBWICK_SHOTS:-}" ] && cp "$work/screen.png" "$KERBWICK_SHOTS/e2e_street.png"
      press Escape
      if ! ended_within 10000; then echo "FAIL: still running after Escape"
      elif [ "$rc" -ne 0 ]; then echo "FAIL: exit status $rc"
      elif [ "$n" -le 20 ]; then echo "FAIL: the street's picture shows $n colours"
      else ok=1; fi
    fi
  fi
  [ $ok -eq 1 ] || cat "$work/play.log"
  kill "$game" 2>/dev/null
  stop_x
  [ $ok -eq 1 ]
}
