#!/bin/bash
# Starts the game under Wine and waits for its window, "ミナリス", to show on
# the X server (xwininfo); then ends the game.
#
#   window_appears.sh MINARIS.EXE
#
# Runs inside with_wine.sh --command, which sets up Wine and the display.
set -euo pipefail
game=$1
wine "$game" >/dev/null 2>&1 &
pid=$!
end() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
trap end EXIT

for _ in $(seq 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        echo "the game ended (status $status) before its window showed"
        exit 1
    fi
    if xwininfo -root -tree 2>/dev/null | grep -q '"ミナリス"'; then
        xwininfo -root -tree | grep '"ミナリス"'
        exit 0
    fi
    sleep 0.1
done
echo "no window \"ミナリス\" within 60 s; the windows there:"
xwininfo -root -tree | head -30
exit 1
