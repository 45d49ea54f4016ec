#!/usr/bin/env bash
# apt-install.sh [--update] [--missing] [--no-recommends] PACKAGE...:
# installs Debian packages with apt-get (through sudo when not root).
#   --update          apt-get update first
#   --missing         only the packages not installed yet (nothing to do:
#                     nothing runs; otherwise says which, and updates first)
#   --no-recommends   without the packages they recommend
# When another package manager holds dpkg's lock (on a fresh desktop that is
# often the automatic updates), it waits up to five minutes for it, saying so
# once, instead of failing at once.
set -euo pipefail
update=0
missing_only=0
options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --update) update=1 ;;
    --missing) missing_only=1 ;;
    --no-recommends) options+=(--no-install-recommends) ;;
    *) break ;;
  esac
  shift
done
if [ $missing_only -eq 1 ]; then
  wanted=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || wanted+=("$p")
  done
  ((${#wanted[@]})) || exit 0
  echo "Installing: ${wanted[*]}"
  set -- "${wanted[@]}"
  update=1
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
wait_for_lock=(-o DPkg::Lock::Timeout=300)

# apt repeats its waiting line every second; one line of ours says it once.
quiet_wait() {
  local said=0 line
  while IFS= read -r line; do
    if [[ "$line" == "Waiting for cache lock"* ]]; then
      if [ $said -eq 0 ]; then
        echo "Waiting for another package manager to finish (up to 5 minutes): ${line#*: }"
        said=1
      fi
    else
      printf '%s\n' "$line"
    fi
  done
}

if [ $update -eq 1 ]; then
  "${sudo[@]}" apt-get "${wait_for_lock[@]}" update -q 2>&1 | quiet_wait
fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_for_lock[@]}" install -y -q ${options[@]+"${options[@]}"} "$@" 2>&1 | quiet_wait
