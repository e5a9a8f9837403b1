#!/bin/bash
# Runs the build's Windows programs under Wine, in the build's own prefix and
# on one X server for the whole test run:
#
#   with_wine.sh PREFIX --start   makes the prefix (once: quick when it is there),
#                                 starts the X server (Xvfb) and a wineserver that stays
#   with_wine.sh PREFIX --end     ends both
#   with_wine.sh PREFIX PROGRAM.exe ARGS...    runs the program
#   with_wine.sh PREFIX --command COMMAND...   runs a command of this system in the same
#                                              setting, which runs Windows programs itself
#
# One display and one wineserver for every test: Wine's desktop process
# belongs to the display of the first program that a wineserver runs, so
# programs on displays of their own, at the same time, wait on each other.
# Wine's messages are off (WINEDEBUG=-all) and so are its offers to install
# Mono and Gecko, which the programs do not use. A program's status is the
# script's, its standard input is the script's, and its output and errors
# are shown when it ends. The X server's screen is 1280x1024 at 24 bits, or
# what MINARIS_WINE_SCREEN says.
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
session=$prefix.session

end_session() {
    if [ -f "$session/xvfb.pid" ]; then
        DISPLAY=$(cat "$session/display" 2>/dev/null || true) wineserver -k 2>/dev/null || true
        kill "$(cat "$session/xvfb.pid")" 2>/dev/null || true
    fi
    rm -rf "$session"
}

case "${1:-}" in
--start)
    end_session  # what an interrupted run left
    if [ ! -f "$prefix/system.reg" ]; then
        mkdir -p "$prefix"
        if ! DISPLAY='' wineboot --init >"$prefix.log" 2>&1 || ! wineserver --wait; then
            cat "$prefix.log" >&2
            exit 1
        fi
        [ -f "$prefix/system.reg" ] || { echo "wineboot made no prefix in $prefix" >&2; exit 1; }
    fi
    mkdir -p "$session"
    # Apart from the test's own process group and output, so that it stays
    # when the test has ended.
    setsid Xvfb -displayfd 3 -screen 0 "${MINARIS_WINE_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$session/display.fd" \
        </dev/null >/dev/null 2>&1 &
    echo $! >"$session/xvfb.pid"
    for _ in $(seq 100); do
        [ -s "$session/display.fd" ] && break
        sleep 0.1
    done
    display=$(head -1 "$session/display.fd")
    [ -n "$display" ] || { echo "Xvfb did not start" >&2; end_session; exit 1; }
    echo ":$display" >"$session/display"
    DISPLAY=":$display" setsid wineserver -p </dev/null >/dev/null 2>&1
    # Wine's services started now, away from any test's output.
    DISPLAY=":$display" wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    echo "Wine prefix $prefix on display :$display"
    exit 0
    ;;
--end)
    end_session
    exit 0
    ;;
esac

if [ ! -f "$session/display" ]; then
    echo "no Wine session for $prefix: the fixture WindowsWine.Start makes it" >&2
    exit 1
fi
DISPLAY=$(cat "$session/display")
export DISPLAY
# Wine starts its services (and its desktop) from the first program that
# needs them, and they stay with the wineserver, holding whatever output that
# program had: so a program's output goes to a file, which is shown when it
# ends, and no service keeps the test's own output open.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
if [ "${1:-}" = --command ]; then
    shift
    "$@" >"$output" 2>&1 || status=$?
else
    wine "$@" >"$output" 2>&1 || status=$?
fi
cat "$output"
exit "$status"
