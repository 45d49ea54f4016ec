#!/usr/bin/env bash
# The real-window figures of docs/playing.md (Window): kerbwick-bench --window under Xvfb
# at 1x (a 640x480 screen), 2x (1920x1080), 3x (2560x1440; the window is
# 1920x1440, so the scale is asked for, since a window manager's frame would
# not fit) and 4x (3840x2160), the game presenting its picture itself; and
# for comparison the compatibility layer presenting it (--layer), as the game
# did before, at 2x to 4x. The 1x run is the floor: the picture with nothing
# to enlarge. All kinds are interleaved, RUNS times (default 5), standing on
# the street (or walking, with ROUTE tests/bench/window_walk.txt); prints
# every run, then the median and the range. With BASE, another build (the
# game before a change) runs at 1x to 4x too (base-1x ...), in the same
# rounds, so that both meet the same load.
#   scripts/window-figures.sh [build] [runs] [route] [BASE]
set -uo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${2:-5}"
route="${3:-}"
base="${4:-}"
[ -n "$route" ] && route="$(cd "$(dirname "$route")" && pwd)/$(basename "$route")"
[ -n "$base" ] && base="$(cd "$base" && pwd)"
work="$(mktemp -d)"
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11
kinds=(1x 2x 3x 4x layer-2x layer-3x layer-4x)
[ -n "$base" ] && kinds+=(base-1x base-2x base-3x base-4x)
for run in $(seq "$runs"); do
  for kind in "${kinds[@]}"; do
    env=()
    layer=()
    game="$build"
    case $kind in base-*) game="$base" ;; esac
    case ${kind#base-} in
      1x) screen=640x480 ;;
      2x) screen=1920x1080 ;;
      3x) screen=2560x1440; env=(SDL12COMPAT_WINDOW_SCALING=3) ;;
      4x) screen=3840x2160 ;;
      layer-2x) screen=1920x1080; layer=(--layer) ;;
      layer-3x) screen=2560x1440; env=(SDL12COMPAT_WINDOW_SCALING=3); layer=(--layer) ;;
      layer-4x) screen=3840x2160; layer=(--layer) ;;
    esac
    mkfifo "$work/fd"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${screen}x24" 3>"$work/fd" >/dev/null 2>&1 &
    xvfb=$!
    read -r n <"$work/fd"; rm -f "$work/fd"
    (cd "$game" && DISPLAY=":$n" env "${env[@]}" ./kerbwick-bench --window "${layer[@]}" $route) >"$work/out" 2>/dev/null
    kill "$xvfb"; wait "$xvfb" 2>/dev/null
    xvfb=""
    fps=$(awk '/^frames a second/{print $4}' "$work/out")
    flip=$(awk '/^flip median/{print $3}' "$work/out")
    cpu=$(awk '/^CPU share/{print $3}' "$work/out")
    mem=$(awk '/^peak memory/{print $3}' "$work/out")
    first=$(sed -n 's/^exec to first frame *\([0-9.]*\).*/\1/p' "$work/out")
    rows=$(sed -n 's/^presented by *the game: \([0-9.]*\) of 480.*/\1/p' "$work/out")
    echo "$kind $fps $flip $cpu $mem $first ${rows:--}" | tee -a "$work/all"
  done
done
echo
printf '%-9s %-18s %-18s %-18s %-18s %-18s %-18s\n' "" "frames/s" "flip ms" "CPU %" "peak MB" "first frame ms" "rows a frame"
for kind in "${kinds[@]}"; do
  line="$(printf '%-9s' "$kind")"
  for col in 2 3 4 5 6 7; do
    vals=$(awk -v k="$kind" -v c="$col" '$1==k{print $c}' "$work/all" | sort -g)
    cnt=$(wc -l <<<"$vals")
    med=$(sed -n "$(( (cnt + 1) / 2 ))p" <<<"$vals")
    line="$line $(printf '%-18s' "$med ($(head -1 <<<"$vals")-$(tail -1 <<<"$vals"))")"
  done
  echo "$line"
done
