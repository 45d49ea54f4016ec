#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the layout, the desktop entry and
# metadata pass their validators, and the installed game, started by its
# desktop entry's command from an unrelated folder, plays and quits.
set -uo pipefail
build="$1"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/lib/installed.sh"
# The install writes its file list into the build folder: keep the one of
# the user's own install.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$work/manifest"
restore() {
  if [ -f "$work/manifest" ]; then cp "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
}
at_exit restore
prefix="$work/prefix with space"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
(cd "$prefix" && find . -type f | sort) >"$work/files"
expect_files "$prefix" bin/kerbwick share/kerbwick/gfx/bg_city1.png share/kerbwick/gfx/title2.png \
  share/kerbwick/fonts/DejaVuSans.ttf share/doc/kerbwick/DejaVuSans-copyright.txt share/man/man6/kerbwick.6
for size in 16 32 48 64 128 256; do
  icon="share/icons/hicolor/${size}x${size}/apps/kerbwick.png"
  expect_files "$prefix" "$icon"
  [ "$(identify -format %wx%h "$prefix/$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
[ "$(ls "$prefix"/share/applications/*.desktop 2>/dev/null | wc -l)" -eq 1 ] || fail "not one desktop entry"
[ "$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null | wc -l)" -eq 1 ] || fail "not one metainfo file"
grep -qE '^(bin/(gfx|fonts)|share/kerbwick/gfx/icon_([^3]|3[^2]))' <(sed 's|^\./||' "$work/files") && fail "data in bin/ or desktop icons among the pictures"
grep -q 'share/kerbwick/gfx/icon_32.png' "$work/files" || fail "no window icon among the pictures"
# Nothing of Debian's layout in the plain install.
grep -q '/games/' "$work/files" && fail "Debian's games layout in a plain install"
# No folder of the build machine is compiled into the game (its debugging
# notes aside): it finds its data relative to itself. The sanitizers keep
# the source files' names for their reports, so there only the install
# folders are looked for.
strip -o "$work/stripped" "$prefix/bin/kerbwick"
paths=(/usr/local /usr/share/games /usr/share/kerbwick)
grep -q '^KERBWICK_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" || paths+=("$(cd "$build" && pwd)" "$(cd "$here/../.." && pwd)")
for path in "${paths[@]}"; do
  grep -qaF -- "$path" "$work/stripped" && fail "the game holds the path $path"
done
validate_desktop_files "$prefix/share"
if man --warnings -l "$prefix/share/man/man6/kerbwick.6" 2>"$work/man.err" >/dev/null && [ ! -s "$work/man.err" ]; then
  pass "manual page formats without warnings"
else fail "manual page: $(cat "$work/man.err")"; fi

# The menu's command, with the install's bin/ on the PATH as for a user of
# ~/.local; started from a folder that holds nothing of the game.
command="$(desktop_command "$prefix"/share/applications/*.desktop)"
mkdir "$work/elsewhere"
if PATH="$prefix/bin:$PATH" play_in_window "$work/elsewhere" $command; then pass "installed game plays ($command)"
else fail "installed game ($command)"; fi

echo "$failures failed"
[ $failures -eq 0 ]
