#!/bin/bash
# Runs one of tests/scripts/ through the desktop's script driver and through
# the Windows one under Wine, and compares their standard output byte for
# byte (line ends included: the Windows driver writes "\n" as the desktop's).
#
#   compare_script.sh HOST_DRIVER WINDOWS_DRIVER SCRIPT
#
# Runs inside with_wine.sh --command, which sets up Wine and the display.
# The script's first line "# options: ..." gives both drivers their options;
# its lines that start with "#" are comments, not passed to the drivers.
set -euo pipefail
host=$1 windows=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

options=()
first=$(head -1 "$script")
if [[ $first == "# options:"* ]]; then
    read -r -a options <<<"${first#"# options:"}"
fi
grep -v '^#' "$script" >"$work/input" || true

# The same language setting for both: the desktop's variables, as the tests
# set them everywhere (the C locale, which is Japanese).
export LC_ALL=C.UTF-8 LANGUAGE='' LC_MESSAGES='' LANG=C.UTF-8
host_status=0
QT_QPA_PLATFORM=offscreen "$host" "${options[@]}" <"$work/input" >"$work/host.out" 2>"$work/host.err" || host_status=$?
windows_status=0
timeout 120 wine "$windows" "${options[@]}" <"$work/input" >"$work/windows.out" 2>"$work/windows.err" || windows_status=$?

name=$(basename "$script")
if cmp -s "$work/host.out" "$work/windows.out" && [ "$host_status" = "$windows_status" ]; then
    echo "$name: the same $(wc -c <"$work/host.out") bytes from both drivers (status $host_status)"
    exit 0
fi
echo "$name: the drivers differ (status: desktop $host_status, Windows $windows_status)"
if grep -q $'\r' "$work/windows.out" && ! grep -q $'\r' "$work/host.out"; then
    echo "the Windows driver's lines end in CR LF"
fi
diff -u --label desktop --label windows "$work/host.out" "$work/windows.out" | head -60 || true
if [ -s "$work/windows.err" ]; then
    echo "--- the Windows driver's standard error:"
    head -20 "$work/windows.err"
fi
exit 1
