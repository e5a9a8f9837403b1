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
# shellcheck disable=SC2317  # run by the trap
end() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
trap end EXIT

# The window of this game, not of another program on the same display (the
# script driver's windows have the same title): Wine gives each window the
# process id of its program.
own_window() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | awk '/"ミナリス"/ { print $1 }'); do
        if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $pid"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

for _ in $(seq 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        echo "the game ended (status $status) before its window showed"
        exit 1
    fi
    if window=$(own_window); then
        xwininfo -id "$window" | grep -E 'xwininfo:|Width|Height|Map State'
        exit 0
    fi
    sleep 0.1
done
echo "no window \"ミナリス\" of the game within 60 s; the windows there:"
xwininfo -root -tree | head -30
exit 1
