# Sourced by scripts/screenshots.sh and scripts/language-shots.sh.
# pause_shots DIR [LANGUAGE]: the scenario script that takes the street
# paused, then the help card's two pages over it (each drawn in the pass
# after its key), as DIR/paused.png, DIR/help.png and DIR/help2.png.
pause_shots() {
  [ -z "${2:-}" ] || echo "language $2"
  cat <<SCRIPT
seed 7
set walker_side 9
set player_x 7000
pass 3
key p
pass 2
screenshot $1/paused.png
key f1
pass 2
screenshot $1/help.png
key f1
pass 2
screenshot $1/help2.png
SCRIPT
}
