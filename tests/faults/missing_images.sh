#!/usr/bin/env bash
# Start-up with missing or damaged images: the pictures the street and the
# sprites need stop the game cleanly with result 1 and a line naming the file;
# any other missing picture only prints the loader's message.
set -uo pipefail
build="$1"
runner="$build/kerbwick-scenario"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

cat >"$work/stops.txt" <<'S'
pass 3
expect exited 1
expect exit_code 1
S
cat >"$work/runs.txt" <<'S'
pass 30
expect exited 0
key escape
pass 2
expect exited 1
expect exit_code 0
S

fresh() {
  rm -rf "$work/run" && mkdir -p "$work/run"
  cp -r "$build/gfx" "$build/fonts" "$work/run/"
}

check() {  # name, script, words the output must hold...
  local name="$1" script="$2"; shift 2
  local out
  out="$(cd "$work/run" && "$runner" "$script" 2>&1)"
  local rc=$?
  if [ $rc -ne 0 ]; then echo "FAIL $name: runner said: $out"; failures=$((failures + 1)); return; fi
  for word in "$@"; do
    if ! grep -qF -- "$word" <<<"$out"; then echo "FAIL $name: no '$word' in: $out"; failures=$((failures + 1)); return; fi
  done
  echo "ok   $name"
}

# A picture can be missing, cut short, not a PNG at all, or empty.
damage() {  # how, file
  case "$1" in
    missing) rm "$work/run/gfx/$2" ;;
    truncated) head -c $(( $(stat -c %s "$build/gfx/$2") / 2 )) "$build/gfx/$2" >"$work/run/gfx/$2" ;;
    magic) printf 'GIF89a not a picture' >"$work/run/gfx/$2" ;;
    empty) : >"$work/run/gfx/$2" ;;
  esac
}

# Pictures whose sizes the street, the sprites and the panel are cut by.
needed="bg_city1.png bg_city1_night.png sky.png sky_night.png rosvo.png salkkumies.png
        kerbwick_lurgo_anim.png police.png irs.png stats_bg.png"
# Every other picture loaded at start-up, and the title.
optional="lady.png salkkumies2.png salkkumies3.png salkkumies4.png salkkumies5.png harmakki.png
          coin_stats.png buck_stats.png energy.png alcohol.png high.png college.png metro_ticket.png
          bone_stats.png bottle_stats.png coin.png buck.png bottle.png clear.png clear2.png clear4.png
          vikapaa.png salkkupng.png lasit.png title2.png"

for how in missing truncated magic empty; do
  for f in $needed; do
    fresh; damage "$how" "$f"
    check "$how $f stops" "$work/stops.txt" "Unable to load bitmap: " "gfx/$f"
  done
  for f in $optional; do
    fresh; damage "$how" "$f"
    check "$how $f goes on" "$work/runs.txt" "Unable to load bitmap: "
  done
done

# Sprite sheets too narrow for the frames the game draws.
for sheet in "rosvo.png 560" "kerbwick_lurgo_anim.png 2976" "irs.png 264"; do
  set -- $sheet
  fresh; convert "$build/gfx/$1" -crop "${2}x10000+0+0" +repage "$work/run/gfx/$1"
  check "narrow $1 stops" "$work/stops.txt" "gfx/$1"
done

# A street narrower than the window.
fresh; convert "$build/gfx/bg_city1.png" -crop 600x480+0+0 +repage "$work/run/gfx/bg_city1.png"
check "narrow street stops" "$work/stops.txt" "gfx/bg_city1.png"

# The font, missing or unreadable. Without a font the folder is no data
# folder; a copy of the runner outside the build folder finds none elsewhere.
mkdir -p "$work/bin" && cp "$runner" "$work/bin/"
fresh; rm "$work/run/fonts/"*.ttf
runner="$work/bin/kerbwick-scenario" check "missing font stops" "$work/stops.txt" "looked in $work/run, $work/bin,"
fresh; printf 'not a font at all' >"$work/run/fonts/DejaVuSans.ttf"
check "unreadable font stops" "$work/stops.txt" "fonts/DejaVuSans.ttf"

# No video device.
fresh
out="$(cd "$work/run" && SDL_VIDEODRIVER=no_such_driver "$build/kerbwick" 2>&1)"; rc=$?
if [ $rc -eq 1 ] && grep -qE "Unable to (initialize SDL|set video mode): " <<<"$out"; then echo "ok   no video device"
else echo "FAIL no video device: rc $rc: $out"; failures=$((failures + 1)); fi

echo "$failures failed"
[ $failures -eq 0 ]
