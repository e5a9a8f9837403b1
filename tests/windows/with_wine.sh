#!/bin/bash
# Runs a Windows program of the build under Wine, in the build's own prefix:
#
#   with_wine.sh PREFIX --make-prefix               makes the prefix (once; quick when it is there)
#   with_wine.sh PREFIX [--x] PROGRAM.exe ARGS...   runs the program; with --x on an X server of its own
#   with_wine.sh PREFIX [--x] --command COMMAND...  runs a command of this system in the same
#                                                   setting, which runs Windows programs itself
#
# Wine's messages are off (WINEDEBUG=-all) and so are its offers to install
# Mono and Gecko, which the programs do not use. The program's status is the
# script's; its standard input, output and error are passed through.
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64

if [ "${1:-}" = --make-prefix ]; then
    if [ -f "$prefix/system.reg" ]; then
        exit 0
    fi
    mkdir -p "$prefix"
    # Without a display: nothing to show while the prefix is made.
    if ! DISPLAY= wineboot --init >"$prefix.log" 2>&1 || ! wineserver --wait; then
        cat "$prefix.log" >&2
        exit 1
    fi
    [ -f "$prefix/system.reg" ] || { echo "wineboot made no prefix in $prefix" >&2; exit 1; }
    exit 0
fi
if [ ! -f "$prefix/system.reg" ]; then
    echo "no Wine prefix in $prefix: the fixture WindowsWine.Prefix makes it" >&2
    exit 1
fi

xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
}
trap cleanup EXIT
if [ "${1:-}" = --x ]; then
    shift
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    display=$(head -1 "$display_file")
    rm -f "$display_file"
    [ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$display"
else
    unset DISPLAY
fi
status=0
if [ "${1:-}" = --command ]; then
    shift
    "$@" || status=$?
else
    wine "$@" || status=$?
fi
exit "$status"
