#!/usr/bin/env bash
# The Debian package, built once by cpack: lintian finds nothing to report,
# the fields and the games layout are right, the generated art is inside, and
# the game extracted from it (dpkg-deb -x), started by the desktop entry's
# command from an unrelated folder, plays with the system's font and quits.
set -uo pipefail
build="$1"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/lib/installed.sh"
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (package dpkg-dev)"; exit 77; }
done
start=$SECONDS
cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
  || { echo "FAIL: cpack"; cat "$work/cpack.log"; exit 1; }
debs=("$work"/pkg/kerbwick_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: not one package: ${debs[*]}"; exit 1; }
deb="${debs[0]}"
echo "package: $(basename "$deb") in $((SECONDS - start)) s"

if command -v lintian >/dev/null; then
  start=$SECONDS
  lintian --pedantic "$deb" >"$work/lintian.log" 2>&1
  echo "lintian: $((SECONDS - start)) s"
  if grep -qE '^[EWP]:' "$work/lintian.log"; then fail "lintian: $(cat "$work/lintian.log")"
  else pass "lintian reports nothing"; fi
else
  echo "SKIP lintian: not installed (package lintian)"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kerbwick ] || fail "Package: $(field Package)"
[[ "$(field Version)" =~ ^[0-9]+\.[0-9]+(\.[0-9]+)?-[0-9]+$ ]] || fail "Version: $(field Version)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends="$(field Depends)"
names="$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")"   # one package name a line
for dep in fonts-dejavu-core libsdl1.2-compat-shim libsdl1.2debian libsdl-image1.2 libsdl-ttf2.0-0 libc6 libstdc++6; do
  grep -qxF -- "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done

# What `apt-get install ./kerbwick_*.deb` pulls into a fresh Debian: apt
# simulates the install against a system holding only the packages every
# Debian has (priority required, or essential). The SDL 1.2 it brings must be
# the compatibility layer the game is built and tested on, not the classic one.
python3 - /var/lib/dpkg/status "$work/pristine-status" <<'P'
import re, sys
stanzas = [s for s in open(sys.argv[1], encoding='utf-8').read().split('\n\n')
           if '\nStatus: install ok installed' in '\n' + s]
def field(s, name):
    m = re.search(r'^' + name + r': (.*(?:\n .*)*)', s, re.M)
    return m.group(1).replace('\n', ' ') if m else ''
by_name, provider = {}, {}
for s in stanzas:
    name = field(s, 'Package'); by_name[name] = s
    for p in field(s, 'Provides').split(','):
        if p.strip(): provider.setdefault(p.split('(')[0].strip(), name)
# Debian's base: the required and essential packages and what they depend on.
todo = [n for n, s in by_name.items() if field(s, 'Priority') == 'required' or field(s, 'Essential') == 'yes']
base = set()
while todo:
    n = todo.pop()
    if n in base: continue
    base.add(n)
    for dep in (field(by_name[n], 'Depends') + ',' + field(by_name[n], 'Pre-Depends')).split(','):
        for alt in dep.split('|'):
            a = alt.split('(')[0].strip().split(':')[0]
            a = a if a in by_name else provider.get(a)
            if a:
                todo.append(a); break
open(sys.argv[2], 'w', encoding='utf-8').write('\n\n'.join(by_name[n] for n in sorted(base)) + '\n\n')
P
apt-get -s -o Dir::State::status="$work/pristine-status" -o Debug::NoLocking=1 install "$deb" \
  >"$work/pristine.log" 2>&1
pulled="$(sed -n 's/^Inst \([^ ]*\) .*/\1/p' "$work/pristine.log" | sed 's/:.*//' | sort)"
if ! grep -qx kerbwick <<<"$pulled"; then fail "a fresh Debian cannot install the package: $(tail -5 "$work/pristine.log")"
elif grep -qx libsdl1.2debian <<<"$pulled"; then fail "a fresh Debian gets the classic SDL 1.2: $(echo $pulled)"
elif ! grep -qx libsdl1.2-compat <<<"$pulled"; then fail "a fresh Debian gets no SDL 1.2 compatibility layer: $(echo $pulled)"
else pass "a fresh Debian pulls in the compatibility layer ($(grep -c . <<<"$pulled") packages, $(grep -E '^libsdl' <<<"$pulled" | tr '\n' ' '))"; fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
expect_files "$root" usr/games/kerbwick usr/share/games/kerbwick/gfx usr/share/man/man6/kerbwick.6.gz \
  usr/share/doc/kerbwick/copyright usr/share/doc/kerbwick/changelog.Debian.gz
for size in 16 32 48 64 128 256; do expect_files "$root" "usr/share/icons/hicolor/${size}x${size}/apps/kerbwick.png"; done
[ -e "$root/usr/bin" ] && fail "a usr/bin in the package"
[ -n "$(find "$root" -name '*.ttf')" ] && fail "a font of its own in the package: $(find "$root" -name '*.ttf')"
# Every picture the build drew is in the package, byte for byte (the desktop
# icons apart, which have their own place, but for the window's 32-pixel one),
# those drawn again in each language too (gfx/<code>/), and every catalogue.
drawn=0
for f in "$build"/gfx/*.png "$build"/gfx/*/*.png; do
  name="${f#"$build"/gfx/}"
  [[ "$name" == icon_* && "$name" != icon_32.png ]] && continue
  drawn=$((drawn + 1))
  cmp -s "$f" "$root/usr/share/games/kerbwick/gfx/$name" || fail "gfx/$name differs or is missing"
done
for f in "$build"/locale/*.mo; do
  cmp -s "$f" "$root/usr/share/games/kerbwick/locale/$(basename "$f")" || fail "locale/$(basename "$f") differs or is missing"
done
packed="$(find "$root/usr/share/games/kerbwick/gfx" -name '*.png' | wc -l)"
[ "$packed" -eq "$drawn" ] || fail "$packed pictures in the package, $drawn drawn"
validate_desktop_files "$root/usr/share"

font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
if [ ! -f "$font" ]; then
  echo "SKIP running the packaged game: no $font (package fonts-dejavu-core)"
else
  # The menu's command names the program where the package puts it: here
  # below the extracted tree.
  command="$(desktop_command "$root"/usr/share/applications/*.desktop)"
  [ "$command" = /usr/games/kerbwick ] || fail "the desktop entry runs $command"
  mkdir "$work/elsewhere"
  if play_in_window "$work/elsewhere" "$root$command"; then pass "packaged game plays ($command)"
  else fail "packaged game ($command)"; fi
fi

echo "$failures failed"
[ $failures -eq 0 ]
