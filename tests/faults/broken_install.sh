#!/usr/bin/env bash
# A broken installation says so at start-up, in one line naming the file and
# what is wrong. A broken street, sky, sprite sheet, status panel or message
# window stops the game with result 1; any other broken picture is left out
# and play goes on. Every case is one row of the tables below.
set -uo pipefail
build="$1"
runner="$build/kerbwick-scenario"
work="$(mktemp -d)"
chmod 755 "$work"
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
failures=0

# A game that stops at start-up fails its script with the runner's own
# status 3, whatever the script expects.
cat >"$work/stops.txt" <<'S'
pass 3
expect exited 0
S
cat >"$work/runs.txt" <<'S'
pass 30
expect exited 0
key escape
pass 2
expect exited 1
expect exit_code 0
S

# Each case gets its own copy of the installation and runs beside the others.
cases=0
lanes="$(nproc)"
fresh() {
  cases=$((cases + 1))
  run="$work/case$cases"
  mkdir -p "$run" && cp -r "$build/gfx" "$build/fonts" "$run/"
}

# A PNG that claims the given size: the header is whole, the pixels are not,
# so only a check made before decoding can say what is wrong with it.
claims() {  # file, width, height
  python3 - "$run/gfx/$1" "$2" "$3" <<'P'
import struct, sys, zlib
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
ihdr = b"IHDR" + struct.pack(">IIBBBBB", w, h, 8, 0, 0, 0, 0)
data = b"IDAT" + zlib.compress(b"\0" * 4096)
chunk = lambda c: struct.pack(">I", len(c) - 4) + c + struct.pack(">I", zlib.crc32(c))
open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(ihdr) + chunk(data) + chunk(b"IEND"))
P
}
missing() { rm "$run/gfx/$1"; }
truncated() { head -c $(( $(stat -c %s "$build/gfx/$1") / 2 )) "$build/gfx/$1" >"$run/gfx/$1"; }
magic() { printf 'GIF89a not a picture' >"$run/gfx/$1"; }
empty() { : >"$run/gfx/$1"; }
resize() { convert "$build/gfx/$1" -crop "$2+0+0" +repage "$run/gfx/$1"; }  # file, WxH

# Runs one case: the game must stop or go on, print exactly one line besides
# the runner's summary, and that line must hold the expected text. (What the
# libraries themselves write to standard error is not the game's to count.)
check() {  # stops|runs, name, expected text, command (run as given)...
  local outcome="$1" name="$2" want="$3"; shift 3
  while [ "$(jobs -rp | wc -l)" -ge "$lanes" ]; do wait -n; done
  (
    out="$(cd "$run" && "$@" "$work/$outcome.txt" 2>"$run/stderr")"; rc=$?
    lines="$(grep -v -e '^[0-9]* passed, [0-9]* failed$' -e '^start-up: the game did not start (result 1)$' <<<"$out")"
    local want_rc=0
    [ "$outcome" = stops ] && want_rc=3
    if [ $rc -ne $want_rc ]; then echo "FAIL $name: the game did not $outcome as expected (status $rc): $out $(cat "$run/stderr")"
    elif [ "$(grep -c . <<<"$lines")" -ne 1 ]; then echo "FAIL $name: not one line: $lines"
    elif ! grep -qF -- "$want" <<<"$lines"; then echo "FAIL $name: no '$want' in: $lines"
    else echo "ok   $name: $lines"; fi
    rm -rf "$run/gfx" "$run/fonts"
  ) >"$run/result" &
}

# Pictures the game cannot run without, and the rest.
needed="bg_city1.png bg_city1_night.png bg_city2.png bg_city2_night.png bg_city3.png bg_city3_night.png
        bg_city4.png bg_city4_night.png sky.png sky_night.png sky2.png rosvo.png salkkumies.png
        kerbwick_lurgo_anim.png police.png irs.png stats_bg.png menu_ingame.png"
optional="lady.png salkkumies2.png salkkumies3.png salkkumies4.png salkkumies5.png harmakki.png
          coin_stats.png buck_stats.png energy.png alcohol.png high.png college.png metro_ticket.png
          bone_stats.png bottle_stats.png coin.png buck.png bottle.png clear.png clear2.png clear4.png
          vikapaa.png salkkupng.png lasit.png title2.png sky2_night.png megabag.png special_ticket.png
          urvo_heikku_bar.png"

# Every picture missing, cut short, not a PNG at all, or empty.
for how in "missing:is missing" "truncated:is cut short" "magic:is not a PNG picture" "empty:is empty"; do
  for f in $needed; do
    fresh; ${how%%:*} "$f"; check stops "${how%%:*} $f" "Cannot run: gfx/$f ${how#*:}" "$runner"
  done
  for f in $optional; do
    fresh; ${how%%:*} "$f"; check runs "${how%%:*} $f" "gfx/$f ${how#*:}; the game goes on without it" "$runner"
  done
done

# Pictures of the wrong size: outcome | damage | expected line.
while IFS='|' read -r outcome damage want; do
  [ -z "$outcome" ] && continue
  fresh; eval "$damage"; check "$outcome" "$damage" "$want" "$runner"
done <<'T'
stops|resize bg_city1.png 4062x240|Cannot run: gfx/bg_city1.png is 4062 x 240 pixels; the KONTULA street must be 480 high and at least 8069 long
stops|resize bg_city1.png 8124x479|gfx/bg_city1.png is 8124 x 479 pixels
stops|resize bg_city2.png 7400x480|Cannot run: gfx/bg_city2.png is 7400 x 480 pixels; the KORSO street must be 480 high and at least 7405 long
stops|resize bg_city3.png 4200x480|the ESPOO street must be 480 high and at least 4227 long
stops|resize bg_city4.png 4900x480|the KULOSAARI street must be 480 high and at least 4916 long
stops|resize bg_city1.png 600x480|gfx/bg_city1.png is 600 x 480 pixels
stops|resize bg_city2_night.png 7000x480|Cannot run: gfx/bg_city2_night.png is 7000 x 480 pixels; it must be the size of gfx/bg_city2.png, 7600 x 480 pixels
stops|resize sky_night.png 3000x256|gfx/sky_night.png is 3000 x 256 pixels; it must be the size of gfx/sky.png
stops|resize rosvo.png 560x148|Cannot run: gfx/rosvo.png is 560 pixels wide; the game draws 8 frames of 80 from it, 640 pixels
stops|resize kerbwick_lurgo_anim.png 2976x140|gfx/kerbwick_lurgo_anim.png is 2976 pixels wide; the game draws 25 frames of 124
stops|resize irs.png 264x148|gfx/irs.png is 264 pixels wide
stops|resize menu_ingame.png 400x232|Cannot run: gfx/menu_ingame.png is 400 x 232 pixels; the game draws it 530 x 232 pixels
stops|claims bg_city1.png 16000 16000|Cannot run: gfx/bg_city1.png is 16000 x 16000 pixels, more than any picture of the game can be
stops|claims bg_city1.png 16384 480|gfx/bg_city1.png is 16384 x 480 pixels, more than any picture of the game can be
runs|claims coin.png 16000 16000|gfx/coin.png is 16000 x 16000 pixels, more than any picture of the game can be (16383 on a side, 7863840 in all); the game goes on without it
runs|claims title2.png 16384 16|gfx/title2.png is 16384 x 16 pixels, more than any picture
runs|resize megabag.png 20x40|gfx/megabag.png is 20 x 40 pixels; the game draws it 40 x 40 pixels; the game goes on without it
runs|resize urvo_heikku_bar.png 96x40|gfx/urvo_heikku_bar.png is 96 x 40 pixels; the game draws it 96 x 84 pixels
runs|resize lady.png 200x148|gfx/lady.png is 200 x 148 pixels; it must be the size of gfx/salkkumies.png, 224 x 148 pixels
runs|resize sky2_night.png 6000x256|gfx/sky2_night.png is 6000 x 256 pixels; it must be the size of gfx/sky2.png
T

# A picture whose header is whole but whose pixels are damaged is only found
# when it is loaded: the loader's line names it.
fresh
python3 - "$run/gfx/coin.png" <<'P'
import sys
p = sys.argv[1]; b = bytearray(open(p, "rb").read())
for i in range(41, len(b) - 12): b[i] ^= 0x5a
open(p, "wb").write(b)
P
check runs "damaged pixels in coin.png" "Unable to load bitmap: gfx/coin.png cannot be decoded: " "$runner"

# gfx/ that cannot be read is one line, not one for every picture. The owner
# of the folder may read it anyway, so run as someone else when we are root.
fresh; chmod 000 "$run/gfx"
as_other=()
[ "$(id -u)" -eq 0 ] && as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups)
check stops "unreadable gfx/" "Cannot run: gfx/ cannot be read: Permission denied" "${as_other[@]}" "$runner"

# The fonts: an optional verdana.ttf that cannot be opened gives way to DejaVu;
# a DejaVu that cannot be opened stops the game. (A folder with no font at all
# is no data folder: the lookup passes it over, see faults/no_data.)
fresh; printf 'not a font at all' >"$run/fonts/verdana.ttf"
check runs "unreadable verdana.ttf" "fonts/verdana.ttf cannot be opened" "$runner"
fresh; printf 'not a font at all' >"$run/fonts/DejaVuSans.ttf"
check stops "unreadable font" "Unable to open the font fonts/DejaVuSans.ttf" "$runner"

wait
for i in $(seq 1 $cases); do cat "$work/case$i/result"; done
failures=$(cat "$work"/case*/result | grep -c '^FAIL')

# No video device.
out="$(cd "$build" && SDL_VIDEODRIVER=no_such_driver "$build/kerbwick" 2>&1)"; rc=$?
if [ $rc -eq 1 ] && grep -qE "Unable to (initialize SDL|set video mode): " <<<"$out"; then echo "ok   no video device"
else echo "FAIL no video device: rc $rc: $out"; failures=$((failures + 1)); fi

echo "$failures failed"
[ $failures -eq 0 ]
