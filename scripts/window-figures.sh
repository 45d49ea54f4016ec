#!/usr/bin/env bash
# The real-window figures of the README: kerbwick-bench --window under Xvfb,
# at 1x (a 640x480 screen) and 2x (1920x1080), and for comparison the old
# presentation through SDL's GL renderer at 1x. The three are interleaved,
# RUNS times (default 5); prints every run, then the median and the range.
set -uo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${2:-5}"
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11
for run in $(seq "$runs"); do
  for kind in gl-1x 1x 2x; do
    case $kind in
      gl-1x) screen=640x480; env=(SDL_RENDER_DRIVER=opengl SDL_FRAMEBUFFER_ACCELERATION=1) ;;
      1x) screen=640x480; env=() ;;
      2x) screen=1920x1080; env=() ;;
    esac
    mkfifo "$work/fd"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${screen}x24" 3>"$work/fd" >/dev/null 2>&1 &
    xvfb=$!
    read -r n <"$work/fd"; rm -f "$work/fd"
    (cd "$build" && DISPLAY=":$n" env "${env[@]}" ./kerbwick-bench --window) >"$work/out" 2>/dev/null
    kill "$xvfb"; wait "$xvfb" 2>/dev/null
    fps=$(awk '/^frames a second/{print $4}' "$work/out")
    flip=$(awk '/^flip median/{print $3}' "$work/out")
    cpu=$(awk '/^CPU share/{print $3}' "$work/out")
    mem=$(awk '/^peak memory/{print $3}' "$work/out")
    first=$(awk '/^exec to first frame/{print $5}' "$work/out" | tr -d 'frame')
    [ -z "$first" ] && first=$(sed -n 's/^exec to first frame *\([0-9.]*\).*/\1/p' "$work/out")
    echo "$kind $fps $flip $cpu $mem $first" | tee -a "$work/all"
  done
done
echo
printf '%-6s %-18s %-18s %-18s %-18s %-18s\n' "" "frames/s" "flip ms" "CPU %" "peak MB" "first frame ms"
for kind in gl-1x 1x 2x; do
  line="$kind"
  for col in 2 3 4 5 6; do
    vals=$(awk -v k="$kind" -v c="$col" '$1==k{print $c}' "$work/all" | sort -g)
    cnt=$(wc -l <<<"$vals")
    med=$(sed -n "$(( (cnt + 1) / 2 ))p" <<<"$vals")
    line="$line $(printf '%-18s' "$med ($(head -1 <<<"$vals")-$(tail -1 <<<"$vals"))")"
  done
  echo "$line"
done
