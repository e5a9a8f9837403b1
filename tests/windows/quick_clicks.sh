#!/bin/bash
# A push button clicked twice in quick succession, which Windows sends to it
# as a click and a double click, is pressed twice: two moves of Ｆ１.
#
#   quick_clicks.sh WINDOWS_DRIVER
#
# Runs inside with_wine.sh --command, which sets up Wine and the display.
set -euo pipefail
driver=$1
lines=$(printf 'clock 12:34:56\ndblclick BUTTON1\ndump\n' | timeout 120 wine "$driver")
if grep -q '"TEXT17":" 2"' <<<"$lines"; then
    echo "two presses of Ｆ１ from a double click"
    exit 0
fi
echo "a double click on Ｆ１ did not press it twice; the dump:"
echo "$lines"
exit 1
