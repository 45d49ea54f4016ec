#!/bin/sh
# The one way every check starts a virtual display:
#   tests/lib/xvfb.sh WxH
# runs Xvfb at WxH, 24 bits, on a display number it picks itself
# (-displayfd: no guessing from lock files, no two checks on one display),
# prints that number on a line of its own once the server takes clients,
# and runs until it is ended (SIGTERM). It never resets, so a client that
# connects while another leaves finds it there. The shell tests use it
# through tests/e2e/lib/window.sh (start_x), the Python checks through
# tests/lib/check_tools.py (Xvfb).
exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 "${1:-640x480}x24" 2>/dev/null
