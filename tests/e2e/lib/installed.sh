# Sourced by the install tests: checks on an installed tree, and the game
# played in a window (lib/window.sh, which also counts the failures).
source "$(dirname "${BASH_SOURCE[0]}")/window.sh"
pass() { echo "ok   $*"; }

# Each path must exist below root.
expect_files() {  # root, paths...
  local root="$1"; shift
  local p
  for p in "$@"; do [ -e "$root/$p" ] || fail "missing $p"; done
}

# The desktop entry and the AppStream metadata pass their validators.
validate_desktop_files() {  # share folder
  local share="$1" f out
  if command -v desktop-file-validate >/dev/null; then
    for f in "$share"/applications/*.desktop; do
      if out="$(desktop-file-validate "$f" 2>&1)" && [ -z "$out" ]; then pass "desktop-file-validate $(basename "$f")"
      else fail "desktop-file-validate $(basename "$f"): $out"; fi
    done
  else
    echo "SKIP desktop-file-validate: not installed (package desktop-file-utils)"
  fi
  if command -v appstreamcli >/dev/null; then
    for f in "$share"/metainfo/*.metainfo.xml; do
      if out="$(appstreamcli validate --no-net "$f" 2>&1)"; then pass "appstreamcli validate $(basename "$f")"
      else fail "appstreamcli validate $(basename "$f"): $out"; fi
    done
  else
    echo "SKIP appstreamcli validate: not installed (package appstream)"
  fi
}

# The command of the desktop entry's Exec line, split into words.
desktop_command() {  # desktop file
  sed -n 's/^Exec=//p' "$1" | head -1
}
