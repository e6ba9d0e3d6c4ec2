# Runs a test program of the wx host's pieces that needs a display, under an X server of its own.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e-lib.sh"
start_xvfb
"$@" || fail "$(basename "$1") failed under $DISPLAY"
