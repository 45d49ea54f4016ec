#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages), then configures and
# builds the game, its artwork and its tests into build/ (or $1).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true

packages=(
  cmake g++ make pkg-config
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-ttf2.0-dev
  fonts-dejavu-core libcairo2-dev libpng-dev libgtest-dev
  xvfb xauth xdotool imagemagick x11-utils jwm
  dpkg-dev lintian desktop-file-utils appstream man-db python3 python3-pil python3-pytest
)
"$root/scripts/apt-install.sh" --missing "${packages[@]}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
